// benchtime: runs one command for the compile-throughput benchmark and reports its wall time
// and peak resident memory. The command's standard input is /dev/null (kestrel reads a reply
// from it after an error report), its standard output goes to the file given with -o (else
// /dev/null) and its standard error to /dev/null.
//
// Usage: benchtime [-o FILE] COMMAND [ARGUMENT...]
// Prints one line on standard output: wall seconds, peak resident memory in KiB, exit status
// (128 plus the signal number when the command was killed by a signal).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

double now()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// In the child: put the three streams in place; false when one cannot be opened.
bool redirect(const char *outname)
{
    int in = open("/dev/null", O_RDONLY);
    int out = open(outname, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open("/dev/null", O_WRONLY);
    if (in < 0 || out < 0 || err < 0)
        return false;
    return dup2(in, 0) >= 0 && dup2(out, 1) >= 0 && dup2(err, 2) >= 0;
}

} // namespace

int main(int argc, char **argv)
{
    const char *outname = "/dev/null";
    int first = 1;
    if (argc > 2 && strcmp(argv[1], "-o") == 0) {
        outname = argv[2];
        first = 3;
    }
    if (first >= argc) {
        fprintf(stderr, "usage: benchtime [-o FILE] COMMAND [ARGUMENT...]\n");
        return 2;
    }
    double start = now();
    pid_t pid = fork();
    if (pid < 0) {
        perror("benchtime: fork");
        return 1;
    }
    if (pid == 0) {
        if (!redirect(outname)) {
            perror("benchtime: redirect");
            _exit(126);
        }
        execvp(argv[first], argv + first);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    pid_t done;
    while ((done = wait4(pid, &status, 0, &usage)) < 0 && errno == EINTR) {
    }
    double seconds = now() - start;
    if (done < 0) {
        perror("benchtime: wait4");
        return 1;
    }
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    printf("%.6f %ld %d\n", seconds, usage.ru_maxrss, code);
    return 0;
}
