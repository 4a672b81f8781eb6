#pragma once
// "送信(&D)": the open plan handed to the desktop's mail client as an attachment, by a mailto URL given
// to xdg-open as one argument (never through a shell). The client takes the recipients and sends; no
// word comes back of a message sent, so none is shown. A client may ignore the attachment field.
#include <filesystem>
#include <functional>
#include <string>

#include "model/plan.h"
#include "shell/mail_attachments.h"
#include "shell/plan_window.h"

namespace shell {

// The note after the leading asterisk: CR LF, "工事名称：" name, CR LF, "建築場所：" site, CR LF.
std::string MailNoteText(const model::Plan& plan);

// The mailto URL of subject, body and the attachment's file, each percent-encoded.
std::string MailtoUrl(const std::string& subject, const std::string& body, const std::filesystem::path& file);

// The attachment's name: the project name without separators, then "図面.jxz".
std::string AttachmentName(const model::Plan& plan);

// How long a hand-over may run before it counts as done, in milliseconds.
inline constexpr int kMailHandOverMs = 30000;

// Writes the attachment (the plan stays modified) and starts the hand-over; a failure of the client is
// told when its status arrives, without blocking the window.
void CmdSendMail(PlanWindow& w);
void SendMailSub(PlanWindow& w);

}  // namespace shell
