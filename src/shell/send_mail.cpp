/*
 * Writes a copy of the plan into a temporary folder and hands it to the desktop's mail client as a
 * mailto URL. SendMailSub takes the steps in order, folder, file, URL and start, and stops at the
 * first that fails. HandOver returns while xdg-open is still running, so a later failure arrives
 * through Qt's signals. The attached file has to outlive the call, which is why MailAttachments
 * keeps its folder until it is destroyed.
 */
#include "shell/send_mail.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "model/plan_file/plan_file.h"
#include "platform/log.h"
#include "platform/prompt.h"
#include "shell/shell_log.h"

namespace shell {
namespace {

constexpr std::string_view kCrLf = "\r\n";
// The status told when no xdg-open can be started, as a shell would give it.
constexpr int kNoHandOver = 127;
constexpr size_t kProjectName = 0;
constexpr size_t kBuildingSite = 1;

// Escapes everything but letters, digits and "-._~", so an "&" in a project name cannot start a
// new URL field, and CR LF becomes %0D%0A.
std::string PercentEncoded(const std::string& text) {
    return QUrl::toPercentEncoding(QString::fromStdString(text)).toStdString();
}

void TellFailure(platform::Prompt& prompt, int status) {
    prompt.Message("通信機能でエラー：" + std::to_string(status) + "が発生しました。",
                   platform::PromptIcon::Error);
}

// The hand-over runs on; its status is looked at when it ends, or not at all once it has run long.
void HandOver(platform::Prompt& prompt, const std::string& url) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (program.isEmpty()) {
        platform::Log(LogCategory(), platform::LogLevel::Warning, "no xdg-open to hand the mail to");
        TellFailure(prompt, kNoHandOver);
        return;
    }
    // The application owns the process object and the process owns the timer, so deleting the
    // process removes both. The handlers keep a reference to the prompt, which must still exist
    // when they run.
    auto* process = new QProcess(QCoreApplication::instance());
    auto* timer = new QTimer(process);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, process, [process] {
        // Still running: the client has it. The process is left to itself.
        QObject::disconnect(process, nullptr, nullptr, nullptr);
        // Destroying a QProcess kills its running program; without a parent it is not destroyed
        // along with the application.
        process->setParent(nullptr);
    });
    QObject::connect(process, &QProcess::finished, process,
                     [process, &prompt](int code, QProcess::ExitStatus how) {
                         process->deleteLater();
                         // After a crash the exit code means nothing, so -1 is told instead.
                         const int status = how == QProcess::NormalExit ? code : -1;
                         if (status != 0) TellFailure(prompt, status);
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, &prompt](QProcess::ProcessError e) {
                         // Other errors, such as a crash, are followed by the finished signal, and
                         // telling them here would report them twice. A failed start never sends
                         // finished, so this handler must also do the cleaning up.
                         if (e != QProcess::FailedToStart) return;
                         // Deferred deletion keeps the process and its timer valid for the rest of
                         // HandOver, even if the failure is signalled from within start.
                         process->deleteLater();
                         TellFailure(prompt, kNoHandOver);
                     });
    process->start(program, QStringList{QString::fromStdString(url)});
    timer->start(kMailHandOverMs);
}

}  // namespace

std::string MailNoteText(const model::Plan& plan) {
    const auto& texts = plan.BukkenData.Texts;
    return std::string(kCrLf) + "工事名称：" + texts[kProjectName] + std::string(kCrLf) + "建築場所：" +
           texts[kBuildingSite] + std::string(kCrLf);
}

std::string MailtoUrl(const std::string& subject, const std::string& body,
                      const std::filesystem::path& file) {
    // The file URL is encoded again as a field value: its colon and slashes become %3A and %2F,
    // and the client gets it back whole after decoding.
    const std::string fileUrl =
        QUrl::fromLocalFile(QString::fromStdString(file.string())).toString().toStdString();
    return "mailto:?subject=" + PercentEncoded(subject) + "&body=" + PercentEncoded(body) +
           "&attach=" + PercentEncoded(fileUrl);
}

MailAttachments::~MailAttachments() {
    if (folder_.empty()) return;
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(folder_, ec);
}

std::filesystem::path MailAttachments::Folder() {
    // One folder serves all mails of this object, so a second mail under the same project name
    // writes to the same path.
    if (!folder_.empty()) return folder_;
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    // An empty path reports the failure, and since folder_ stays empty the next call tries again.
    if (ec) return {};
    // mkdtemp makes the folder for this user alone (0700).
    std::string pattern = (temp / "kestrum-mail-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters, so it needs a writable buffer ending
    // in NUL.
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) return {};
    folder_ = name.data();
    return folder_;
}

std::string AttachmentName(const model::Plan& plan) {
    std::string name;
    // Dropping the separators keeps the file inside the folder: "A/B" gives "AB図面.jxz", while a
    // leading slash would make the path join discard the folder. Bytes of multibyte UTF-8
    // characters never equal either separator.
    for (char c : plan.BukkenData.Texts[kProjectName])
        if (c != '/' && c != '\\') name += c;
    return name + "図面.jxz";
}

void CmdSendMail(PlanWindow& w) {
    SendMailSub(w);
}

void SendMailSub(PlanWindow& w) {
    EditorRun& run = w.run;
    const std::filesystem::path folder = run.mailAttachments.Folder();
    if (folder.empty()) {
        platform::Log(LogCategory(), platform::LogLevel::Warning,
                      "no private folder for the mail attachment");
        // Tells the same status as a missing xdg-open; the log line tells the two apart.
        TellFailure(run.app.prompt, kNoHandOver);
        return;
    }
    const std::filesystem::path file = folder / AttachmentName(run.plan);
    // The writer tells the user of a failure; the plan keeps its modified mark either way.
    if (!model::WritePlanFile(run.app, run.plan, file, run.sheetServices, run.sheetRows,
                              model::SaveMode::KeepModified))
        return;
    const std::string subject = run.plan.BukkenData.Texts[kProjectName] + "平面図";
    HandOver(run.app.prompt, MailtoUrl(subject, "*" + MailNoteText(run.plan), file));
}

}  // namespace shell
