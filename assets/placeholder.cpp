// The resources carry the content of this library.
