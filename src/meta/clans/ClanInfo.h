#pragma once

#include <string>

namespace game {

/// A clan as the server describes it: the body of creating and editing one, and the answer of looking one up.
struct ClanInfo {
    std::string Id;  ///< Empty until the server has stored the clan.
    std::string Name;
    std::string Description;
    int Icon = 0;  ///< Index into the clan icons.
    int Level = 0;
    int Points = 0;
    int Members = 0;    ///< How many members it has.
    bool Open = false;  ///< Anyone may join; a closed clan takes applications.
    int MinLevel = 0;   ///< Of the main campaign, to join an open clan.
    int Score = 0;
    int Recruit = 0;
    int ActivityScore = 0;
};

}
