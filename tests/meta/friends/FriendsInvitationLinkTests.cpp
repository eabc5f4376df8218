#include "meta/friends/screens/FriendsListUI.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(FriendsInvitationLink, ThePlayerIdIsWhatFollowsTheParameter) {
    EXPECT_EQ(FriendsListUI::InvitationId("https://dustward.game/play?addfriend=8F7DBDD7"), "8F7DBDD7");
    EXPECT_EQ(FriendsListUI::InvitationId("https://dustward.game/play?addfriend="), "") << "nothing after it";
    EXPECT_EQ(FriendsListUI::InvitationId("https://dustward.game/play"), "");
    EXPECT_EQ(FriendsListUI::InvitationId(""), "");
}

}
}
