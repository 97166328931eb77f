/*
 * Carries the host's answers over to the main thread. The entry points wrap an AdAndAnalysis call
 * in a closure and Post it to one locked queue; the frame hook set by Install runs DeliverPending,
 * which empties the queue and runs the closures. Posting works before Install, but the answers
 * then wait until DeliverPending runs.
 */
#include "platform/HostCallbacks.h"

#include <mutex>
#include <utility>
#include <vector>

#include "engine/Director.h"
#include "platform/AdAndAnalysis.h"

namespace {

struct Queue
{
    std::mutex lock;   // the host may answer from its own thread
    std::vector<std::function<void()>> answers;
};

Queue& Pending()
{
    // Built on first use; C++ lets one thread build it while others wait, so the first answer may
    // come from the host's own thread.
    static Queue queue;
    return queue;
}

} // namespace

void HostCallbacks::Post(std::function<void()> answer)
{
    std::lock_guard<std::mutex> hold(Pending().lock);
    Pending().answers.push_back(std::move(answer));
}

void HostCallbacks::GetLoginChannelId(int result)
{
    Post([result] { AdAndAnalysis::ChanneLoginReturn(result); });
}

// Texts are copied here: the host releases its characters when the call returns.
void HostCallbacks::GetLoginChannelString(const std::string& text)
{
    Post([text] { AdAndAnalysis::ChanneLoginReturnString(text); });
}

void HostCallbacks::SaveUseIdString(const std::string& userId)
{
    Post([userId] { AdAndAnalysis::SaveReturnUseIdString(userId); });
}

void HostCallbacks::SucceedAdsVideoAwardJava()
{
    Post([] { AdAndAnalysis::SucceedAdsVideoAward(); });
}

void HostCallbacks::FailAdsVideoAwardJava()
{
    Post([] { AdAndAnalysis::FailAdsVideoAward(1); });
}

void HostCallbacks::productFailHandler()
{
    Post([] { AdAndAnalysis::buyItemFailHandler(); });
}

void HostCallbacks::productPurchased()
{
    Post([] { AdAndAnalysis::productPurchasedHandler(); });
}

void HostCallbacks::PayWeixinXmlDataJava(const std::string& /*data*/)
{
}

void HostCallbacks::Install()
{
    engine::Director::getInstance()->addFrameHook("HostCallbacks", [](float) { DeliverPending(); });
}

void HostCallbacks::DeliverPending()
{
    std::vector<std::function<void()>> due;
    {
        std::lock_guard<std::mutex> hold(Pending().lock);
        // The lock covers just the swap: an answer that posts another while it runs would block on
        // this mutex if it were still held.
        due.swap(Pending().answers);
    }
    for (const auto& answer : due)
        answer();
}

size_t HostCallbacks::PendingCount()
{
    std::lock_guard<std::mutex> hold(Pending().lock);
    return Pending().answers.size();
}

void HostCallbacks::DropPending()
{
    std::lock_guard<std::mutex> hold(Pending().lock);
    Pending().answers.clear();
}
