# The FTP reply parser: reply classes, multi-line replies, the size number and PASV replies.
kova_fuzzer(fuzz_ftp_reply
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_ftp_reply.cpp
          ${PROJECT_SOURCE_DIR}/src/patch_downloader/FtpReply.cpp
          ${PROJECT_SOURCE_DIR}/src/patch_downloader/FtpNamePattern.cpp)
target_include_directories(fuzz_ftp_reply PRIVATE ${PROJECT_SOURCE_DIR}/src)
# Remote file times of the server's file list.
kova_fuzzer(fuzz_file_time
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_file_time.cpp ${PROJECT_SOURCE_DIR}/src/patch_downloader/FileTime.cpp)
target_include_directories(fuzz_file_time PRIVATE ${PROJECT_SOURCE_DIR}/src)
# The downloader's reading of replies from its control connection.
kova_fuzzer(fuzz_ftp_reply_reader SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/fuzz_ftp_reply_reader.cpp LIBS vandrel_core)
target_include_directories(fuzz_ftp_reply_reader PRIVATE ${PROJECT_SOURCE_DIR}/src)
