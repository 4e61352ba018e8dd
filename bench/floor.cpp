// floor: the least work that a compiler with kestrel's per-line flush must do, for the
// compile-throughput benchmark. It reads the source file by lines with stdio, as kestrel's
// line reader does, and writes a given assembly text (captured from a kestrel run of the
// same source) to the output file with one write(2) call per line, as kestrel's flush after
// every line of a file output does. Nothing is parsed and nothing is generated.
//
// Usage: floor SOURCE CAPTURED OUTPUT
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The captured text, read whole before the source is looked at.
char *readwhole(const char *name, long &size)
{
    FILE *f = fopen(name, "rb");
    if (!f)
        return nullptr;
    char *text = nullptr;
    if (fseek(f, 0, SEEK_END) == 0 && (size = ftell(f)) >= 0 && fseek(f, 0, SEEK_SET) == 0) {
        text = static_cast<char *>(malloc(static_cast<size_t>(size) + 1));
        if (text && fread(text, 1, static_cast<size_t>(size), f) != static_cast<size_t>(size)) {
            free(text);
            text = nullptr;
        }
    }
    fclose(f);
    return text;
}

// Reads the source as kestrel does: pieces of at most 79 characters, up to each newline.
long readsource(const char *name)
{
    FILE *f = fopen(name, "r");
    if (!f)
        return -1;
    char line[81];
    long n = 0;
    while (fgets(line, 80, f))
        n++;
    fclose(f);
    return n;
}

bool writelines(const char *name, const char *text, long size)
{
    int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    long start = 0;
    for (long i = 0; i < size; i++) {
        if (text[i] != '\n' && i + 1 < size)
            continue;
        size_t len = static_cast<size_t>(i + 1 - start);
        if (write(fd, text + start, len) != static_cast<ssize_t>(len)) {
            close(fd);
            return false;
        }
        start = i + 1;
    }
    return close(fd) == 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 4) {
        fprintf(stderr, "usage: floor SOURCE CAPTURED OUTPUT\n");
        return 2;
    }
    long size = 0;
    char *text = readwhole(argv[2], size);
    if (!text) {
        perror(argv[2]);
        return 1;
    }
    int status = 0;
    if (readsource(argv[1]) < 0) {
        perror(argv[1]);
        status = 1;
    } else if (!writelines(argv[3], text, size)) {
        perror(argv[3]);
        status = 1;
    }
    free(text);
    return status;
}
