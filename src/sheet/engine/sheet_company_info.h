#pragma once
// The user's company fields of title blocks. They come from the engine database, which the sheet
// engine does not open itself: the program hands it a source.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/result.h"

namespace sheet {

// Fields: 0 company name, 1 and 2 address lines, 3 "TEL ... / FAX ...", 4 telephone, 5 fax, 6 and 7
// the project name and building site, 8 today's date, 9 postal code, 10 "〒" and postal code; any
// other number gives "". A database that cannot be read is an error.
class CompanyInfoSource {
  public:
    virtual ~CompanyInfoSource() = default;
    virtual platform::Result<std::string> GetCompanyInfo(int16_t field) = 0;
};

// A source over a function, for wiring the database reader in.
class CompanyInfoFunction final : public CompanyInfoSource {
  public:
    using Reader = std::function<platform::Result<std::string>(int16_t field)>;
    explicit CompanyInfoFunction(Reader reader) : reader_(std::move(reader)) {}
    platform::Result<std::string> GetCompanyInfo(int16_t field) override { return reader_(field); }

  private:
    Reader reader_;
};

}  // namespace sheet
