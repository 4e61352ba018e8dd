// Helpers for unit tests that drive the compiler's operations directly.
#pragma once

#include <string>

// Start-up state (every table cleared, every global at its starting value),
// with standard input at its end so that error reports never wait.
void freshstate();

// Makes text (lines separated by "\n") the main input and loads its first
// line through the preprocessor, as the driver does.
void usesource(const std::string& text);

// Puts text directly into srcline with srcpos 0, bypassing the preprocessor.
void setline(const char* text);

// Sends the output to a temporary file until capturedoutput() returns what was written.
void captureoutput();
std::string capturedoutput();
