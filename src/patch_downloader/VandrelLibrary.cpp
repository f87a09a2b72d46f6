// libvandrel.so: the exports come whole from vandrel_core; sockets need no start-up here,
// so loading the library cannot fail.
