#pragma once
// The hub's ad notices: raised on the main thread as the ad manager's callbacks
// arrive (OrvaneAppAdEvents.cpp), each with the callback's values in this order. A
// placement the callback names `placemendId` arrives here as the placementId.
#include <string>

#include "engine/scene/Event.h"
#include "services/IAdEventsListener.h"

namespace Orvane::GameOps {

struct OrvaneAppAdNotices {
    using Text = const std::string&;

    engine::Event<Text, Text> evtBannerAdRefresh;                                      // adUnitId, adNetwork
    engine::Event<Text> evtBannerAdFailedToLoad;                                       // adUnitId
    engine::Event<Text, Text> evtBannerAdClicked;                                      // adUnitId, adNetwork
    engine::Event<> evtBannerPaid;
    engine::Event<Text> evtInterstitialAdStartLoading;                                 // adUnitId
    engine::Event<Text, Text> evtInterstitialAdLoaded;                                 // adUnitId, adNetwork
    engine::Event<Text, Text, Text, VideoAdType> evtInterstitialAdShow;                // placementId, adUnitId, adNetwork, adType
    engine::Event<VideoAdType, Text> evtInterstitialFailedToDisplay;                   // adType, errorMgs
    engine::Event<VideoAdType> evtInterstitialAdClosed;                                // adType
    engine::Event<Text, VideoAdType> evtInterstitialAdFailedToLoad;                    // adUnitId, adType
    engine::Event<Text, Text, Text, VideoAdType> evtInterstitialAdClicked;             // placementId, adUnitId, adNetwork, adType
    engine::Event<Text, VideoAdType> evtInterstitialPaid;                              // networkName, adType
    engine::Event<Text> evtRewardedAdStartLoading;                                     // adUnitId
    engine::Event<Text, Text> evtRewardedAdLoaded;                                     // adUnitId, adNetwork
    engine::Event<Text, Text, Text> evtRewardedAdShow;                                 // placementId, adUnitId, adNetwork
    engine::Event<> evtRewardedAdClosed;
    engine::Event<Text, Text, Text> evtRewardedAdUserEarned;                           // placementId, adUnitId, adNetwork
    engine::Event<Text> evtRewardedAdFailedToLoad;                                     // adUnitId
    engine::Event<Text, Text, Text> evtRewardedAdFailedToShow;                         // placementId, adUnitId, adNetwork
    engine::Event<> evtRewardedAdPaid;
};

}  // namespace Orvane::GameOps
