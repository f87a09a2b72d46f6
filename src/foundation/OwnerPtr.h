// Owning pointer: holds one heap object and deletes it with its holder. A copy is a
// non-owning alias that never deletes.
#pragma once

#include <type_traits>

class t_OwnerPtrBase {
public:
    virtual ~t_OwnerPtrBase() = default;
    virtual void Release() = 0;
};

// Plain-number pointees (char, int, ...) are buffers made with new[].
template <class T>
struct t_OwnerPtrDeleter {
    void operator()(T* p) const {
        if constexpr (std::is_arithmetic_v<T>)
            delete[] p;
        else
            delete p;
    }
};

template <class T>
class t_OwnerPtr : public t_OwnerPtrBase {
public:
    t_OwnerPtr() = default;
    explicit t_OwnerPtr(T* p) : m_pObject(p), m_bNotOwner(false) {}
    t_OwnerPtr(const t_OwnerPtr& other) : m_pObject(other.m_pObject), m_bNotOwner(true) {}
    // Moving hands the ownership over; the source keeps nothing.
    t_OwnerPtr(t_OwnerPtr&& other) noexcept : m_pObject(other.m_pObject), m_bNotOwner(other.m_bNotOwner) {
        other.m_pObject = nullptr;
        other.m_bNotOwner = true;
    }
    // Copy-assigning makes this holder an alias too, after freeing what it owned.
    t_OwnerPtr& operator=(const t_OwnerPtr& other) {
        if (this != &other) {
            Drop();
            m_pObject = other.m_pObject;
            m_bNotOwner = true;
        }
        return *this;
    }
    t_OwnerPtr& operator=(t_OwnerPtr&& other) noexcept {
        if (this != &other) {
            Drop();
            m_pObject = other.m_pObject;
            m_bNotOwner = other.m_bNotOwner;
            other.m_pObject = nullptr;
            other.m_bNotOwner = true;
        }
        return *this;
    }
    ~t_OwnerPtr() override { Drop(); }

    void Assign(T* p) {
        if (p == m_pObject && !m_bNotOwner) return;  // already ours: keep it alive
        Drop();
        m_pObject = p;
        m_bNotOwner = false;
    }

    // Deletes an owned object; an alias only forgets its pointer, so a wrong call can
    // never free the owner's object behind its back.
    void Release() override {
        if (!m_bNotOwner && m_pObject) t_OwnerPtrDeleter<T>()(m_pObject);
        m_pObject = nullptr;
    }

    bool empty() const { return m_pObject == nullptr; }
    T* get() const { return m_pObject; }
    T* operator->() const { return m_pObject; }
    T& operator*() const { return *m_pObject; }
    bool IsOwner() const { return !m_bNotOwner; }

private:
    void Drop() {
        if (!m_bNotOwner && m_pObject) Release();
    }

    T* m_pObject = nullptr;
    bool m_bNotOwner = true;
};
