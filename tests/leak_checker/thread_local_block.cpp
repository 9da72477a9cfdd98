// A library with a block of thread-local storage, like the graphics driver's code generator: loaded at run time, so
// each thread's block is taken from the heap the first time the thread touches it.

namespace {
thread_local char block[24];
}

extern "C" char* ThreadLocalBlock() {
    return block;
}
