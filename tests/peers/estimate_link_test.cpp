// The estimate link against a fake estimate program: a local server "QUOTRA" in the socket folder that
// records the requests and answers from a script.
#include "peers/estimate_link.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <functional>
#include <string>
#include <vector>

#include "platform/text_codec.h"
#include "support/gui_app.h"
#include "support/scripted_prompt.h"
#include "support/temp_dir.h"

namespace {

using testing_support::ScriptedPrompt;
using testing_support::TempDir;

// A local socket server plays the estimate program: each complete line a client sends is decoded
// from CP932, kept in `requests`, and answered with what the script returns for it. Each test
// builds a rig, starts this server in the rig's folder, sends one or more read commands and
// compares the result, the requests and the messages shown. Server and link share one thread, so
// the slots below run only while something turns Qt's events, which the link's own wait has to do
// for an answer to arrive.
class FakeEstimateProgram {
  public:
    // `answer` gives the lines sent back for a request line.
    FakeEstimateProgram(const std::filesystem::path& folder,
                        std::function<std::string(const std::string&)> answer)
        : answer_(std::move(answer)) {
        server_.listen(QString::fromStdString((folder / "QUOTRA").string()));
        QObject::connect(&server_, &QLocalServer::newConnection, [this] {
            // One signal can stand for several waiting connections, so the queue is emptied until
            // it gives null.
            while (QLocalSocket* socket = server_.nextPendingConnection()) {
                ++connections;
                QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
                    // A read may bring half a line or several lines; an unfinished one stays in
                    // the socket's buffer until the next signal.
                    while (socket->canReadLine()) {
                        QByteArray line = socket->readLine();
                        // `readLine` keeps the newline, which would otherwise end up in the
                        // recorded request.
                        line.chop(1);
                        requests.push_back(platform::FromCp932(line.toStdString()));
                        const std::string reply = answer_(requests.back());
                        socket->write(reply.data(), static_cast<qint64>(reply.size()));
                    }
                });
            }
        });
    }
    std::vector<std::string> requests;
    int connections = 0;

  private:
    QLocalServer server_;
    std::function<std::string(const std::string&)> answer_;
};

std::string AnswerDone(const std::string& request) {
    // Only the first letter changes and the number stays, so "R1" is answered by "S1". The request
    // must not be empty, since `substr(1)` would throw.
    return "S" + request.substr(1) + "\n";
}

// The link is built last because it takes the prompt, the folder and a lambda that reads `running`
// at each call. A test can therefore change `running` after construction.
struct EstimateLinkRig {
    TempDir dir;
    ScriptedPrompt prompt;
    bool running = true;
    peers::EstimateLink link{prompt, dir.path(), [this] { return running; }};
};

TEST(EstimateLink, NumbersRequestsFromOneAndAfter31999AgainFromOne) {
    testing_support::GuiApp app;
    EstimateLinkRig l;
    FakeEstimateProgram program(l.dir.path(), AnswerDone);
    EXPECT_TRUE(peers::SendReadCommandToMitumori(l.link));
    // The counter holds the last number used, so the next request would be 32000 but starts again
    // at 1.
    l.link.EstimateRequestCounter = 31999;
    EXPECT_TRUE(peers::SendReadCommandToMitumori(l.link));
    EXPECT_EQ(program.requests, (std::vector<std::string>{"R1", "R1"}));
    EXPECT_TRUE(l.prompt.shown.empty());
}

TEST(EstimateLink, TakesOnlyTheAnswerOfItsOwnNumber) {
    testing_support::GuiApp app;
    // The request carries number 5. "S05", "S4" and "R5" are passed over until "S5" comes; "E5"
    // also counts as an answer, so the result is true although a message is shown. With "S05"
    // alone the wait runs out.
    struct Case {
        const char* answer;
        bool result;
        std::vector<std::string> messages;
    } cases[] = {
        {"S05\nS4\nR5\nS5\n", true, {}},
        {"E5\n",
         true,
         {"見積書が処理中のため積算結果を渡すことができません。\r見積書の処理が終わった後に再度実行してくださ"
          "い。"}},
        {"S05\n", false, {"見積書が応答しません。"}},
    };
    for (const Case& c : cases) {
        EstimateLinkRig l;
        l.link.EstimateRequestCounter = 4;
        l.link.timeoutMs = 500;
        FakeEstimateProgram program(l.dir.path(), [&c](const std::string&) { return std::string(c.answer); });
        EXPECT_EQ(peers::SendReadCommandToMitumori(l.link), c.result) << c.answer;
        EXPECT_EQ(program.requests, std::vector<std::string>{"R5"});
        std::vector<std::string> shown;
        for (const auto& m : l.prompt.shown) shown.push_back(m.text);
        EXPECT_EQ(shown, c.messages) << c.answer;
    }
}

TEST(EstimateLink, WithoutTheProgramRunningOneAttemptAndNoAnswer) {
    testing_support::GuiApp app;
    for (const bool listening : {true, false}) {
        EstimateLinkRig l;
        l.running = false;
        std::unique_ptr<FakeEstimateProgram> program;
        if (listening) program = std::make_unique<FakeEstimateProgram>(l.dir.path(), AnswerDone);
        EXPECT_FALSE(peers::SendReadCommandToMitumori(l.link));
        // Turning the events a little longer lets the server notice any further connection before
        // they are counted.
        for (int i = 0; i < 10; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (program) {
            EXPECT_EQ(program->connections, 1);
        }
        ASSERT_EQ(l.prompt.shown.size(), 1u);
        EXPECT_EQ(l.prompt.shown[0].text, "見積書が応答しません。");
        EXPECT_EQ(l.prompt.shown[0].icon, platform::PromptIcon::Error);
    }
}

TEST(EstimateLink, ASilentProgramEndsAtTheLinksTime) {
    testing_support::GuiApp app;
    for (const bool listening : {true, false}) {
        EstimateLinkRig l;
        // `running` stays true here, so it is the time limit that ends the wait, with a mute
        // server as well as with none.
        l.link.timeoutMs = 300;
        std::unique_ptr<FakeEstimateProgram> program;
        if (listening)
            program =
                std::make_unique<FakeEstimateProgram>(l.dir.path(), [](const std::string&) { return ""; });
        EXPECT_FALSE(peers::SendReadCommandToMitumori(l.link));
        ASSERT_EQ(l.prompt.shown.size(), 1u);
        EXPECT_EQ(l.prompt.shown[0].text, "見積書が応答しません。");
    }
}

}  // namespace
