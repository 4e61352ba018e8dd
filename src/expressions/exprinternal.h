// Helpers shared by the files of the expression parser; not used outside it.
#pragma once

// Recovery when an expression nests too deeply (enterlevel has reported it): the
// value is cleared and the token skipped.
void depthoverflow();

void resetassigndepth();
void resetunarydepth();
