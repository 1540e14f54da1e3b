#include "support/FileWriteFailure.h"

FileWritesFail::FileWritesFail()
{
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &savedAction_);
    getrlimit(RLIMIT_FSIZE, &savedLimit_);
    rlimit none = savedLimit_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
}

FileWritesFail::~FileWritesFail()
{
    // The limit first: with the signal's old handling back and the limit still 0, a write by another
    // thread in between would end the process.
    setrlimit(RLIMIT_FSIZE, &savedLimit_);
    sigaction(SIGXFSZ, &savedAction_, nullptr);
}
