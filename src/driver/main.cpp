#include <csignal>

#include "driver/driver.h"

int main(int argc, char** argv) {
#ifdef SIGXFSZ
    // An output file that grows past the size limit is a failed write, which the run
    // reports; the signal would end it without a word.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    return kestrelmain(argc, argv);
}
