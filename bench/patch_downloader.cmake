# One 200 MB download from the local pyftpdlib server, with libvandrel's client and with curl.
kova_bench(bench_ftp_download SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_ftp_download.cpp LIBS vandrel_core)
