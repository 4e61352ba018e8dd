// Shared between the two halves of the statement subsystem only.
#pragma once

// Puts the switch state (case table, its free position, the default label) into its starting condition.
void resetcontrol();
