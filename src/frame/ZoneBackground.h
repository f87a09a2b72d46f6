// The table's background, chosen by the zone name of the room the table belongs to.
#pragma once

struct ZoneBackground {
    const char* zone;   // prefix of the zone name; null for the fallback
    const char* image;  // "resource\..." bitmap
    bool fromArchive;   // in the first archive; otherwise a file beside the program
};

// The first row whose zone the name begins with (bytes), else the fallback row.
const ZoneBackground& BackgroundForZone(const char* zoneName);
