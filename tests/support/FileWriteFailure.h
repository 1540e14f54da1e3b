#pragma once
// Every write to a file fails while a FileWritesFail lives: the file size limit is 0 and SIGXFSZ is
// ignored, so a write returns an error instead of ending the process. Reading still works. Root passes
// every permission check, so this is how the tests make a store that cannot be written.
#include <csignal>
#include <sys/resource.h>

class FileWritesFail
{
public:
    FileWritesFail();
    // Puts back the size limit and the signal's handling exactly as they were.
    ~FileWritesFail();
    FileWritesFail(const FileWritesFail&) = delete;
    FileWritesFail& operator=(const FileWritesFail&) = delete;

private:
    rlimit savedLimit_{};
    struct sigaction savedAction_ = {};
};
