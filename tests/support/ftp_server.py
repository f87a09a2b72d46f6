#!/usr/bin/python3
"""A local FTP server for the downloader's tests and benchmark, on pyftpdlib.

Serves --root to one account on 127.0.0.1, prints "PORT <n>" once it listens, writes every
command it receives to --command-log, and can simulate server faults (--fault):
  cut          sends only the first half of each file, then reports the transfer complete
  refuse-type  refuses "TYPE I"
  refuse-port  refuses PORT (clients fall back to PASV)
  stall-data   answers RETR but never sends a byte
  stall-size   never answers the size query
  close-after-retr  closes the control connection after the first completed transfer
--greeting LINE (repeatable) sends these lines, as they stand, as the greeting.
Ends when its standard input closes or on SIGTERM.
"""
import argparse
import os
import signal
import sys
import threading

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler, FileProducer
from pyftpdlib.servers import FTPServer


class HalfFileProducer(FileProducer):
    def __init__(self, file, type, limit):
        super().__init__(file, type)
        self._left = limit

    def more(self):
        if self._left <= 0:
            return b""
        data = super().more()[: self._left]
        self._left -= len(data)
        return data


def make_handler(options):
    class Handler(FTPHandler):
        auth_failed_timeout = 0
        use_sendfile = not options.no_sendfile
        retr_done = 0

        def handle(self):
            if not options.greeting:
                return super().handle()
            self.on_connect()
            if not self._closed and not self._closing:
                self.push("".join(line + "\r\n" for line in options.greeting))

        def pre_process_command(self, line, cmd, arg):
            if options.command_log:
                shown = "PASS ****" if cmd == "PASS" else line
                with open(options.command_log, "a") as log:
                    log.write(shown + "\n")
            if options.fault == "stall-size" and cmd == "SIZE":
                return
            return super().pre_process_command(line, cmd, arg)

        def ftp_TYPE(self, line):
            if options.fault == "refuse-type":
                self.respond("504 Type not supported here.")
                return
            return super().ftp_TYPE(line)

        def ftp_PORT(self, line):
            if options.fault == "refuse-port":
                self.respond("500 Active mode not allowed.")
                return
            return super().ftp_PORT(line)

        def ftp_RETR(self, file):
            if options.fault == "stall-data":
                self.respond("150 File status okay. About to open data connection.")
                return file
            if options.fault == "cut":
                fd = self.run_as_current_user(self.fs.open, file, "rb")
                half = os.path.getsize(file) // 2
                self.push_dtp_data(HalfFileProducer(fd, self._current_type, half),
                                   isproducer=True, file=fd, cmd="RETR")
                return file
            return super().ftp_RETR(file)

        def on_file_sent(self, file):
            if options.fault == "close-after-retr":
                self.close_when_done()

    if options.fault == "cut":
        Handler.use_sendfile = False
    if options.throttle:
        class Throttled(ThrottledDTPHandler):
            read_limit = 0
            write_limit = options.throttle
        Handler.dtp_handler = Throttled
        Handler.use_sendfile = False
    if options.masquerade:
        Handler.masquerade_address = options.masquerade
    return Handler


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--user", default="patch")
    parser.add_argument("--password", default="secret")
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--command-log")
    parser.add_argument("--fault", default="none")
    parser.add_argument("--masquerade")
    parser.add_argument("--throttle", type=int, default=0)
    parser.add_argument("--no-sendfile", action="store_true")
    parser.add_argument("--greeting", action="append")
    options = parser.parse_args()

    authorizer = DummyAuthorizer()
    authorizer.add_user(options.user, options.password, options.root, perm="elr")
    handler = make_handler(options)
    handler.authorizer = authorizer
    handler.banner = "Test update server ready."
    server = FTPServer(("127.0.0.1", options.port), handler)
    signal.signal(signal.SIGTERM, lambda *_: os._exit(0))

    def watch_stdin():
        sys.stdin.read()
        os._exit(0)

    threading.Thread(target=watch_stdin, daemon=True).start()
    print("PORT %d" % server.address[1], flush=True)
    server.serve_forever(handle_exit=False)


if __name__ == "__main__":
    import logging
    logging.basicConfig(level=logging.CRITICAL)
    main()
