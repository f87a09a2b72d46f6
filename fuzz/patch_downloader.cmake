# The FTP reply parser: reply classes, multi-line replies, the size number and PASV replies.
kova_fuzzer(fuzz_ftp_reply
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_ftp_reply.cpp
          ${PROJECT_SOURCE_DIR}/src/patch_downloader/FtpReply.cpp
          ${PROJECT_SOURCE_DIR}/src/patch_downloader/FtpNamePattern.cpp)
target_include_directories(fuzz_ftp_reply PRIVATE ${PROJECT_SOURCE_DIR}/src)
