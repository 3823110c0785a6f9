/*
 * Exposes the reward tile to scripts as "Nivra.RewardTile". The quoted strings are the names
 * scripts use, so changing one breaks the scripts that rely on it even if the C++ member stays the
 * same.
 */
#include "script/live/ComponentReflection.h"
#include "ui/meta/daily/RewardTile.h"

namespace Nivra {

void RegisterRewardTileType() {
    using T = RewardTile;
    WexScript::RegisterComponent<T>("Nivra.RewardTile")
        .Field("Id", &T::Id)
        .Field("RotSpeed", &T::RotSpeed)
        .Field("CoinAmount", &T::CoinAmount)
        .Field("Claimable", &T::Claimable)
        .Field("ClaimedColor", &T::ClaimedColor)
        .Field("ClaimableColor", &T::ClaimableColor)
        .Field("UnClaimedColor", &T::UnClaimedColor)
        .Method("Refresh", &T::Refresh)
        .Method("OnButtonClicked", &T::OnButtonClicked)
        .Method("ClaimReward", &T::ClaimReward);
}

}  // namespace Nivra
