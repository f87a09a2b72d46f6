/*
 * Clears a player record for a new person, leaving values 0, 33 and 48 and the received field as
 * they were.
 */
#include "panels/t_UserRecord.h"

#include <cstring>

void t_UserRecord::Reset() {
    for (int k = 1; k <= 47; ++k)
        if (k != 33) values[k] = 0;
    values[CHARACTER] = -1;
    std::strcpy(text, "\n");
}
