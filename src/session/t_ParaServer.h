// The table's parameters: the owner's settings (sent by the owner, told to everyone by the
// server) and the zone name from the lobby.
#pragma once

struct t_ParaServer {
    static constexpr int TEXT_SIZE = 1024;

    int Type = 0;       // 1: the owner accepts each player
    int Di = 1;         // minimum fan count of a win
    int Tai = 6;        // maximum fan count
    int Cycle = 0;
    int Point = 0;
    int Time = 0;       // seconds per move
    int Net = 0;
    int Rate = 0;
    int View = 0;       // watching allowed
    int Score = 0;      // the value before the fan values of the fan-value file
    int GuoZhuang = 0;  // above 0: a drawn hand passes the deal
    char File[TEXT_SIZE] = {};      // the fan-value file
    char Name[TEXT_SIZE] = {};      // the table name
    char Location[TEXT_SIZE] = {};  // the zone name
};
