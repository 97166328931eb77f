#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/HostBridge.h"

// The desktop stand-in for the phone's host activity. Logins, videos and
// payments are answered as set: the queued answers first, in order, then the
// default one. Answers go through HostCallbacks, so the game sees them in the
// next frame. Any method can be taken away (SetMethodMissing), and the two
// readiness methods answer the number set for them (1, ready, by default).
class DesktopHostBridge : public HostBridge
{
public:
    enum class Answer
    {
        Success,   // login result 1 / the video was watched / the product was bought
        Failure,   // login result 0 / the video failed / the purchase failed
        None,      // the request is taken and never answered
        Missing,   // the host has no such method
    };

    void QueueLoginAnswer(Answer answer) { m_loginAnswers.push_back(answer); }
    void QueueVideoAnswer(Answer answer) { m_videoAnswers.push_back(answer); }
    void QueuePayAnswer(Answer answer) { m_payAnswers.push_back(answer); }
    void SetDefaultLoginAnswer(Answer answer) { m_defaultLogin = answer; }
    void SetDefaultVideoAnswer(Answer answer) { m_defaultVideo = answer; }
    void SetDefaultPayAnswer(Answer answer) { m_defaultPay = answer; }
    // As the login channel does when it knows the player.
    void ReportUserId(const std::string& userId);

    // The host methods by name, as the game asks for them.
    static const std::vector<std::string>& MethodNames();
    static bool IsReadinessMethod(const std::string& method);
    // False for a name that is not a host method.
    bool SetMethodMissing(const std::string& method, bool missing);
    // False for a name that is not a readiness method.
    bool SetReadyAnswer(const std::string& method, int ready);

    // Every request the host took, one line each ("ChannelLoginGameMsg Null 1").
    const std::vector<std::string>& Requests() const { return m_requests; }

    HostCall ChannelLoginGameMsg(const std::string& userId, int kind) override;
    HostCall PlayZephVideoMsg() override;
    HostCall CommentGoodGameMsg() override;
    HostCall sendFirebaseCustomEventMsg(const std::string& name) override;
    HostCall StarAndroidGameMsg() override;
    HostCall isAdmobVideoMeg() override;
    HostCall PlayAdmobVideoMeg() override;
    HostCall ReadyAdmobVideo(int* ready) override;
    HostCall PlayVungleMeg() override;
    HostCall sendViewInMarketMsg() override;
    HostCall PlayAliPayMeg(const std::string& order) override;
    HostCall PlayWeixinPayMeg(const std::string& order) override;
    HostCall PlayWeixinSendXmlMeg(const std::string& order) override;
    HostCall PlayChannelPayMeg(const std::string& order) override;
    HostCall FirebasePlaySendMeg(const std::string& event) override;
    HostCall IsZephVideoReadyMeg(int* ready) override;
    HostCall PlayZephInsertMsg() override;
    HostCall AnalyticsLevelMsg(const std::string& level, int state) override;
    HostCall AnalyticsRegisterExitMsg(int kind) override;
    HostCall AntiAddictionKitMsg(int kind) override;

private:
    static Answer Next(std::deque<Answer>& queue, Answer fallback);
    // Writes the request down unless the method is taken away.
    HostCall Take(const char* method, const std::string& arguments = "");
    HostCall TakeAnswered(const char* method, const std::string& arguments, std::deque<Answer>& queue,
                          Answer fallback, Answer* answer);
    HostCall Ready(const char* method, int* ready);
    HostCall Pay(const char* method, const std::string& order);

    std::deque<Answer> m_loginAnswers;
    std::deque<Answer> m_videoAnswers;
    std::deque<Answer> m_payAnswers;
    Answer m_defaultLogin = Answer::Success;
    Answer m_defaultVideo = Answer::Success;
    Answer m_defaultPay = Answer::Failure;   // a desktop has no store to sell through
    std::set<std::string> m_missing;
    std::map<std::string, int> m_ready;
    std::vector<std::string> m_requests;
};
