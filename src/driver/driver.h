// Compiler driver: start-up, options, the top-level loop and the summaries.
#pragma once

#include "common/types.h"

// Every table cleared and every global at its starting value: the one reset of the
// run, calling each subsystem's own, so that a run, or a harness's next one, starts
// from a single known state. A new table or global gets its reset there.
void startup();
int16 parseoptions(int argc, char** argv);
void compiletoplevel();
void outputsummary();
// Closes the output file; from here on the output is the standard output.
void closeoutput();
void consolesummary();
// The whole run; returns the exit status (early ends leave through endrun).
int kestrelmain(int argc, char** argv);

extern const char banner[];
