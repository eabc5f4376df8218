#pragma once

#include "engine/math/Color.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/server_client/PvpMessages.h"

namespace game {

class PlayerIconUI;
class PublicPlayerInfo;
class Text;

/// One battle of the records: the other player and the points it brought, green when won and red when lost.
class PvpRecordsElementUI final : public BehaviourWithPlayerProfile {
public:
    Handle<PlayerIconUI> Icon;
    Handle<Text> Name;
    Handle<Text> Points;
    engine::Color PlusColor;
    engine::Color MinusColor;
    Ref<PublicPlayerInfo> Info;

    void Init(const PvpResponse::Record& record);
    void ShowInfo();

private:
    void ShowIdentity(const Ref<PublicPlayerInfo>& info);
};

}
