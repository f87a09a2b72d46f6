// Run once: sends its text to the server with the terminating NUL.
#pragma once

#include <string>

#include "shop/ShopTask.h"

class CSendDataTask : public CShopTask {
public:
    explicit CSendDataTask(const char* text) : m_strText(text ? text : "") {}

protected:
    void OnRun() override;

private:
    std::string m_strText;
};
