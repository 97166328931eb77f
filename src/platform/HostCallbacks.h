#pragma once

#include <cstddef>
#include <functional>
#include <string>

// What the host calls back into the game, named after the host's native
// methods. The host may call from any thread; each answer is queued and acted
// on inside the next frame on the main thread, because the answers change
// scenes and the settings store.
class HostCallbacks
{
public:
    // Login result: 1 logged in, 0 failed.
    static void GetLoginChannelId(int result);
    static void GetLoginChannelString(const std::string& text);
    static void SaveUseIdString(const std::string& userId);
    static void SucceedAdsVideoAwardJava();
    static void FailAdsVideoAwardJava();
    static void productFailHandler();
    static void productPurchased();
    static void PayWeixinXmlDataJava(const std::string& data);
    // The host sends these too; the game has no use for them.
    static void HeronVideoSucc() {}
    static void SetHeronIntertShow() {}
    static void SetHeronLevelCdTime() {}
    static void GetScreenTimeId() {}

    // Hooks the delivery into the director's frame; once per process is
    // enough (the hook outlives director resets), more calls change nothing.
    static void Install();
    // Runs the answers queued so far in arrival order; answers queued meanwhile wait a frame.
    static void DeliverPending();
    static size_t PendingCount();
    static void DropPending();

private:
    static void Post(std::function<void()> answer);
};
