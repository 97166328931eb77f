#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/AdAndAnalysis.h"
#include "platform/FakeHostBridge.h"
#include "platform/HostCallbacks.h"
#include "support/HomeFixture.h"

// The home map's screens over the package with a host that writes down what
// it is asked and answers only when a test tells it to; map 1 is open and
// today's sign-in taken, so no sign-in window stands over the map.
class HomeHostTest : public testing::Test
{
protected:
    void SetUp() override
    {
        HostCallbacks::DropPending();
        HostCallbacks::Install();
        auto host = std::make_unique<FakeHostBridge>();
        m_host = host.get();
        AdAndAnalysis::SetHost(std::move(host));
        HomeFixture::OpenLevels(1, 1);
        HomeFixture::SignInToday();
    }
    void TearDown() override
    {
        AdAndAnalysis::SetHost(nullptr);
        HostCallbacks::DropPending();
    }

    // How often the host was asked this (a method with its arguments).
    int HostCalls(const std::string& call) const
    {
        int n = 0;
        for (const std::string& made : m_host->calls)
            n += made == call;
        return n;
    }

    HomeFixture m_home;
    FakeHostBridge* m_host = nullptr;
};
