#pragma once

#include <csignal>
#include <sys/resource.h>

namespace quorvane::testing {

// While it lives, no file of this process may grow past `bytes`: a write beyond stops short, as
// on a full disk (0: every write fails). The kernel's limit on file size needs no privilege to
// lower, so it works for any user, root included.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{bytes, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previous_);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit before_{};
    void (*previous_)(int) = SIG_DFL;
};

} // namespace quorvane::testing
