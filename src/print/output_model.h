#pragma once
// The 3-D model as output keeps it: the whole-model builder that the window drawing sheets registered
// last (a new registration releases the one before), and the change stamps of the tables the model is
// built from as the last check saw them. The model is rebuilt only when one of those changed or the
// scene holds no face. Kept in the registry; the 3-D plug fills the row that makes builders.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "model/plan.h"

namespace print {

// What a window shows of a build, in the order raised.
class OutputBuilderEvents {
  public:
    virtual ~OutputBuilderEvents() = default;
    virtual void Begin() = 0;
    virtual void Progress(int16_t& percent) = 0;
    virtual void Done(bool& success) = 0;
};

// A whole-model builder of the 3-D plug.
class OutputBuilder {
  public:
    virtual ~OutputBuilder() = default;
    virtual void Make3DAllData() = 0;
    // None: nobody hears the build.
    virtual void SetListener(OutputBuilderEvents* listener) = 0;
};

// rooms, roof faces, dormers, chimneys, roof windows, 12, stairs, the property record, placed
// fixtures, exterior parts, fittings, exterior areas, walls.
inline constexpr std::array<int16_t, 13> kWatchedStampCodes{2, 3, 9, 10, 11, 12, 25, 27, 29, 34, 35, 43, 50};

struct OutputModel {
    std::shared_ptr<OutputBuilder> PrintTDClass;
    std::array<int32_t, kWatchedStampCodes.size()> SavedSourceStamps{};
    // A fresh builder over the open plan; none until the 3-D plug's window step sets it.
    std::function<std::shared_ptr<OutputBuilder>()> makeBuilder;
};

// What Update3DModelIfChanged does around the build.
struct FreshnessHost {
    // Hourglass (true) or the default pointer; none: the pointer stays.
    std::function<void(bool busy)> setBusy;
    // Lets pending window events through once; none: nothing.
    std::function<void()> letEventsThrough;
    // The elevation extents recomputed from the current scene.
    std::function<void()> calcRitumenExtents;
};

void SetPrintTDClass(OutputModel& model, std::shared_ptr<OutputBuilder> builder);
// Every watched stamp compared and then saved; true when one differed.
bool Has3DSourceChanged(OutputModel& model, const model::Plan& plan);
// Every cached view image becomes stale; the model is rebuilt when a watched stamp changed or the
// scene holds no face, and then the extents follow it.
void Update3DModelIfChanged(OutputModel& model, model::Plan& plan, const FreshnessHost& host);

// A fresh builder registered for as long as a window draws; the one registered before comes back
// after. Without the plug's row nothing changes.
class FreshBuilderScope {
  public:
    explicit FreshBuilderScope(OutputModel* model);
    ~FreshBuilderScope();
    FreshBuilderScope(const FreshBuilderScope&) = delete;
    FreshBuilderScope& operator=(const FreshBuilderScope&) = delete;

  private:
    OutputModel* model_;
    bool active_ = false;
    std::shared_ptr<OutputBuilder> before_;
};

}  // namespace print
