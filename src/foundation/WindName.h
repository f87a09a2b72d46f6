// The Big5 names of the four winds (0 East, 1 South, 2 West, 3 North).
#pragma once

// Copies the name with its NUL into out (3 bytes); any other value leaves out as it is.
void GetWindName(int nWind, char* out);
