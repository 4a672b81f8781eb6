/*
 * Finds the box of a part in jx3 text without building anything. Jx3Items cuts the text into
 * items, and ReadJx3Bound takes them as pairs of keyword and count until it meets bound, then
 * converts the next six into a ModelBound. ReadJx3BoundFile feeds it a file's contents and puts
 * the file name before its message.
 */
#include "threed/model/jx3_bound.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/number_text.h"

namespace threed {
namespace {

// Items are separated by commas or line ends; a string may stand in double quotes.
class Jx3Items {
  public:
    explicit Jx3Items(std::string_view text) : text_(text) {}
    std::optional<std::string_view> Next() {
        while (at_ < text_.size()) {
            const size_t end = text_.find_first_of(",\r\n", at_);
            const size_t stop = end == std::string_view::npos ? text_.size() : end;
            std::string_view item = text_.substr(at_, stop - at_);
            // At the end of the text this goes one past its size, which the loop condition takes
            // as finished.
            at_ = stop + 1;
            while (!item.empty() && (item.front() == ' ' || item.front() == '\t')) item.remove_prefix(1);
            while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.remove_suffix(1);
            // Blank items only come from the second half of CR LF or from empty lines.
            if (item.empty() && stop < text_.size() && (text_[stop] == '\n' || text_[stop] == '\r')) continue;
            if (item.size() >= 2 && item.front() == '"' && item.back() == '"')
                item = item.substr(1, item.size() - 2);
            // An empty item between two commas does get here and is returned, so that the items
            // behind it keep their places.
            return item;
        }
        return std::nullopt;
    }

  private:
    std::string_view text_;
    size_t at_ = 0;
};

platform::Error Jx3BoundError(std::string why) {
    return platform::Error("jx3 bound: " + std::move(why), platform::ErrorKind::Damaged);
}

}  // namespace

platform::Result<ModelBound> ReadJx3Bound(std::string_view text) {
    Jx3Items items(text);
    while (std::optional<std::string_view> keyword = items.Next()) {
        const std::optional<std::string_view> count = items.Next();
        // The count has to be a number, but its value is not used.
        if (!count || !platform::WholeNumberText(*count)) return Jx3BoundError("a record has no count");
        if (*keyword != "bound") continue;
        ModelBound bound{};
        for (float& v : bound) {
            const std::optional<std::string_view> item = items.Next();
            const std::optional<double> n = item ? platform::WholeNumberText(*item) : std::nullopt;
            if (!n) return Jx3BoundError("the bound record holds fewer than six numbers");
            v = static_cast<float>(*n);
        }
        return bound;
    }
    return Jx3BoundError("no bound record");
}

platform::Result<ModelBound> ReadJx3BoundFile(const std::filesystem::path& file) {
    // Binary mode leaves the line ends as they are in the file; the splitter copes with CR LF
    // itself.
    std::ifstream in(file, std::ios::binary);
    if (!in) return platform::Error("cannot open " + file.string(), platform::ErrorKind::Access);
    std::ostringstream all;
    all << in.rdbuf();
    // The string lives until this statement is over, which is enough, as the result holds numbers
    // and no views.
    platform::Result<ModelBound> bound = ReadJx3Bound(all.str());
    if (!bound) return platform::Error(file.string() + ": " + bound.error().message, bound.error().kind);
    return bound;
}

platform::Result<ModelBound> Get3DModelFileBound(const std::filesystem::path& file) {
    return platform::Error("no 3-D model loader reads " + file.string());
}

}  // namespace threed
