#pragma once
// A ring seat's and a tournament seat's client on the fake host (the session
// tests' fixtures), with a user whose session token is known, and a movie
// stand-in that records what the buy-in windows' calls would tell it.
#include <string>
#include <vector>

#include "RingFixture.h"
#include "TourFixture.h"
#include "vtl/FlashStandIn.h"

constexpr int64_t kToken = 4242424242LL;
constexpr int64_t kUserId = 77;

class TokenUser : public AccountUserInfo {
public:
    int64_t getToken() override { return kToken; }
    int64_t getUserId() override { return kUserId; }
};

using Texts = std::vector<std::wstring>;

// The arguments of every call of that name the movie received.
inline std::vector<Texts> argumentsOf(const vtl::FlashStandIn& movie, const std::wstring& name) {
    std::vector<Texts> all;
    for (const vtl::FlashCall& call : movie.getCalls(name)) all.push_back(call.arguments);
    return all;
}

class RingRegisterFixture : public RingFixture {
protected:
    RingRegisterFixture() {
        host.infos.user = token;
        user = token;
    }
    SafePtr<TokenUser> token{new TokenUser};
    vtl::FlashStandIn movie;
};

class TourRegisterFixture : public TourFixture {
protected:
    TourRegisterFixture() {
        infos.user = token;
        user = token;
    }
    SafePtr<TokenUser> token{new TokenUser};
    vtl::FlashStandIn movie;
};
