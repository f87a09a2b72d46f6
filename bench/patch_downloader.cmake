# One 200 MB download from the local pyftpdlib server, with libvandrel's client and with curl.
kova_bench(bench_ftp_download
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/bench_ftp_download.cpp
          ${PROJECT_SOURCE_DIR}/tests/patch_downloader/FtpTestSupport.cpp
  LIBS vandrel_core)
target_include_directories(bench_ftp_download PRIVATE ${PROJECT_SOURCE_DIR}/tests/patch_downloader)
target_compile_definitions(bench_ftp_download PRIVATE KOVA_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
