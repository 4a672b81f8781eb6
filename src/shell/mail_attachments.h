#pragma once
// The private folder of the mail attachments.
#include <filesystem>

namespace shell {

// The private folder (mode 0700) of the attachments, made at the first sending and removed with
// everything in it when the editor ends.
class MailAttachments {
  public:
    MailAttachments() = default;
    ~MailAttachments();
    MailAttachments(const MailAttachments&) = delete;
    MailAttachments& operator=(const MailAttachments&) = delete;
    // The folder, made when there is none yet; empty when it cannot be made.
    std::filesystem::path Folder();

  private:
    std::filesystem::path folder_;
};

}  // namespace shell
