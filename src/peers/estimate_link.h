#pragma once
// The link to the estimate program QUOTRA: the editor asks it to take over the estimation results and
// it answers on the same connection. The estimate program listens on a local socket named "QUOTRA"
// (its form "Form1", item "linklbl") in the user's own socket folder, so only the editor's own
// connection carries its answer. A message is one CP932 line ended by LF: the request "R" + n, the
// answers "S" + n (done) and "E" + n (the estimate is being processed).
#include <QLocalSocket>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "platform/prompt.h"
#include "platform/result.h"

namespace peers {

struct EstimateLink {
    EstimateLink(platform::Prompt& prompt, std::filesystem::path folder, std::function<bool()> running)
        : prompt(prompt), folder(std::move(folder)), running(std::move(running)) {}

    platform::Prompt& prompt;
    // The user's socket folder, where the estimate program's server lies.
    std::filesystem::path folder;
    // Whether the estimate program the editor started still runs (IsMitumoriRunning).
    std::function<bool()> running;
    // The number of the last request: 1 to 31999, then 1 again.
    int16_t EstimateRequestCounter = 0;
    // Delivery and the wait for an answer end after this long at the latest.
    int timeoutMs = 20000;

    std::filesystem::path ServerPath() const { return folder / "QUOTRA"; }
};

// Delivers the message on `socket`, which stays connected for the answer. Attempts repeat while the
// estimate program runs, for the link's time at most; the error says why none got through.
platform::Status SendMessageToMitumori(EstimateLink& link, QLocalSocket& socket, std::string_view message);
// Sends the next request and waits for its answer; true when "S" + n or "E" + n came (the latter told
// to the user). Not answered: "見積書が応答しません。" and false.
bool SendReadCommandToMitumori(EstimateLink& link);

}  // namespace peers
