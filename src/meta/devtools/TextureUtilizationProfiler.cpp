/*
 * Measures how many screen pixels each drawn image and sprite covers and turns the peaks into a
 * semicolon-separated report of suggested texture sizes. EachFrame runs TakeSample on a timer; the
 * two samplers reduce a component to a drawn width and height, and AddObservation folds that into
 * Records, keyed by texture address. LoadHistory fills History from the last report and has to run
 * after TargetScreenHeight is settled, because it rescales to it. DumpReport joins both maps
 * through Merge, derives the rows and rewrites the file. A file-level pointer holds the one live
 * instance.
 */
#include "meta/devtools/TextureUtilizationProfiler.h"

#include "engine/application/Application.h"
#include "engine/camera/Camera.h"
#include "engine/format/Format.h"
#include "engine/input/Keyboard.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneIndex.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSpace.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace game {

DESCRIBE(TextureUtilizationProfiler, Component) {
    FIELD(SampleInterval);
    FIELD(TargetScreenHeight);
    FIELD(IncludeSpriteRenderers);
    FIELD(IncludeImages);
    FIELD(IncludeRawImages);
    FIELD(MinAlpha);
    FIELD(DownscaleTolerance);
    FIELD(MinRecommendedSize);
    FIELD(BytesPerPixel);
    // May stay unset: SampleSprites then falls back to the main camera.
    FIELD(WorldCamera).Optional();
    FIELD(FileName);
    FIELD(ConsoleTopN);
}

namespace {

constexpr const char* Tag = "[TextureUtilizationProfiler] ";
// The number of columns that Header names and Line writes. LoadHistory reads them by fixed index,
// so a column added or moved has to change in all of these places together.
constexpr std::size_t FieldCount = 16;

// Set by the first component created and cleared when that same component is destroyed; null in
// between.
TextureUtilizationProfiler* instance = nullptr;

// Doubles from 1 until the value fits: 500 gives 512, 512 stays 512, and zero or less gives 1.
int NextPowerOfTwo(int value) {
    int power = 1;
    while (power < value) {
        power *= 2;
    }
    return power;
}

std::vector<std::string> Split(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    std::string field;
    while (std::getline(stream, field, ';')) {
        fields.push_back(field);
    }
    // getline yields no field after a final separator, so "a;b;" would come out as two fields. The
    // empty third one is added here to keep the column count right.
    if (!line.empty() && line.back() == ';') {
        fields.emplace_back();
    }
    return fields;
}

// Reads the leading digits and stops at the first other character, so "1536h;" gives 1536. Text
// without a leading number gives 0.
int IntOf(const std::string& text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

float NumberOf(const std::string& text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0.0f;
}

bool ApproximatelyOne(float value) {
    return std::fabs(value - 1.0f) <= 1e-6f * std::max(1.0f, std::fabs(value));
}

// Invariant formatting keeps the decimal separator a point, which NumberOf needs to read the value
// back.
std::string Fixed(float value, int decimals) {
    return decimals == 0 ? engine::FormatInvariant("{0:0}", value) : engine::FormatInvariant("{0:0.0}", value);
}

float Distance(Vector2 from, Vector2 to) {
    return std::hypot(to.X - from.X, to.Y - from.Y);
}

}

TextureUtilizationProfiler* TextureUtilizationProfiler::Instance() {
    return instance;
}

std::string TextureUtilizationProfiler::DefaultReportPath() {
    return (std::filesystem::path(engine::Application::DataFolder()) / DefaultFileName).string();
}

// Empties the maps of the live instance along with the file, since otherwise the next DumpReport
// would write the old rows back. A missing file is no error.
void TextureUtilizationProfiler::ClearHistory() {
    std::error_code ignored;
    std::filesystem::remove(DefaultReportPath(), ignored);
    if (instance != nullptr) {
        instance->History.clear();
        instance->Records.clear();
    }
}

void TextureUtilizationProfiler::WhenCreated() {
    // A second profiler removes its whole scene object and leaves the first in charge. It returns
    // before LoadHistory, and the checks in WhenDestroyed and WhenAppQuits keep it from clearing
    // the pointer or writing a report on its way out.
    if (instance != nullptr && instance != this) {
        Destroy(GetSceneObject());
        return;
    }
    instance = this;
    // Has to come before LoadHistory, which uses the height as the numerator of its scale; at
    // least 1 keeps that scale and the one in AddObservation positive.
    TargetScreenHeight = std::max(TargetScreenHeight, 1);
    LoadHistory();
}

void TextureUtilizationProfiler::WhenDestroyed() {
    if (instance == this) {
        instance = nullptr;
    }
}

void TextureUtilizationProfiler::WhenAppQuits() {
    if (instance == this) {
        DumpReport();
    }
}

std::string TextureUtilizationProfiler::ReportPath() const {
    return (std::filesystem::path(engine::Application::DataFolder()) / FileName).string();
}

// Reads only the measured columns; recommended size, memory factor and savings are derived again
// by BuildRow. Calling this after DumpReport in the same run would count the samples in Records
// twice, because the file then already contains them.
void TextureUtilizationProfiler::LoadHistory() {
    History.clear();
    std::ifstream file(ReportPath());
    std::string header;
    if (!file || !std::getline(file, header)) {
        return;
    }
    // The header carries the screen height the peaks were scaled to, right after these eight
    // characters. A report at 1536 read with a target of 768 gives a scale of 0.5, so a peak width
    // of 1000 becomes 500. Without a usable height the values are taken as they are.
    const std::size_t marker = header.find("PeakWpx@");
    const int reportHeight = marker == std::string::npos ? 0 : IntOf(header.substr(marker + 8));
    const float scale = reportHeight < 1 ? 1.0f : static_cast<float>(TargetScreenHeight) / reportHeight;
    std::string line;
    while (std::getline(file, line)) {
        const std::vector<std::string> fields = Split(line);
        if (line.find_first_not_of(" \t\r") == std::string::npos || fields.size() < FieldCount) {
            continue;
        }
        Record record;
        record.TextureName = fields[1];
        record.TextureWidth = IntOf(fields[2]);
        record.TextureHeight = IntOf(fields[3]);
        record.PeakScreenWidth = NumberOf(fields[5]);
        record.PeakScreenHeight = NumberOf(fields[6]);
        // Percentages in the file, fractions in the record; BuildRow multiplies by 100 again.
        record.MaxHeightCoverage = NumberOf(fields[7]) / 100.0f;
        record.MaxAreaCoverage = NumberOf(fields[8]) / 100.0f;
        record.MaxRatio = NumberOf(fields[9]) / 100.0f;
        record.Samples = IntOf(fields[14]);
        // Drops a carriage return left by Windows line endings, which would make the comparisons
        // below fail. If nothing else is in the field, npos + 1 wraps to 0 and the result is
        // empty.
        const std::string source = fields[15].substr(0, fields[15].find_last_not_of('\r') + 1);
        record.FromUi = source == "UI" || source == "Both";
        record.FromSprite = source == "Sprite" || source == "Both";
        // The coverages are shares of the screen and do not depend on the target height, so they
        // stay unscaled.
        if (!ApproximatelyOne(scale)) {
            record.MaxRatio *= scale;
            record.PeakScreenWidth *= scale;
            record.PeakScreenHeight *= scale;
        }
        // BuildRow leaves the asset path empty, so rows written here come back under the texture
        // name, the key that Merge searches for.
        History[fields[0].empty() ? fields[1] : fields[0]] = record;
    }
    if (ApproximatelyOne(scale)) {
        engine::Log::Info(Tag + engine::FormatInvariant("Loaded {0} textures from previous report.", History.size()));
        return;
    }
    engine::Log::Info(Tag + engine::FormatInvariant("Loaded {0} textures from previous report, ", History.size()) +
                      engine::FormatInvariant("rescaled from {0}px to {1}px target screen height.", reportHeight,
                                              TargetScreenHeight));
}

void TextureUtilizationProfiler::EachFrame() {
    if (engine::Keyboard::IsPresent() && engine::Keyboard::WasPressed(engine::Key::F8)) {
        DumpReport();
    }
    // Unscaled time keeps the sampling going while the game is paused or slowed.
    Timer += engine::Time::UnscaledDelta();
    if (Timer >= SampleInterval) {
        // Starts again from zero instead of carrying the remainder over, so a long frame leads to
        // one sample and not to several in a row.
        Timer = 0.0f;
        TakeSample();
    }
}

void TextureUtilizationProfiler::TakeSample() {
    // At least one pixel each way, because AddObservation divides by both.
    const Vector2 viewport{static_cast<float>(std::max(engine::Screen::Width(), 1)),
                           static_cast<float>(std::max(engine::Screen::Height(), 1))};
    if (IncludeImages) {
        SampleImages(viewport);
    }
    if (IncludeSpriteRenderers) {
        SampleSprites(viewport);
    }
}

void TextureUtilizationProfiler::SampleImages(Vector2 viewport) {
    engine::SceneIndex::Find(TypeOf<engine::Image>(), Inactive::Skip, _found);
    for (Component* component : _found) {
        auto& image = static_cast<engine::Image&>(*component);
        const Handle<engine::Canvas> canvas = image.GetSceneObject().GetComponentInParent<engine::Canvas>();
        const Ref<engine::Sprite>& sprite = image.ShownSprite();
        if (!image.IsActiveAndEnabled() || !canvas || !canvas->IsActiveAndEnabled() || !sprite ||
            image.GetColor().A < MinAlpha) {
            continue;
        }
        const Handle<engine::RectTransform> rect = image.GetSceneObject().GetComponent<engine::RectTransform>();
        if (!rect) {
            continue;
        }
        // The corners run bottom left, top left, top right, bottom right. Two edges meeting at the
        // bottom left are enough, and measuring them as distances gives the true width and height
        // of a rotated image too.
        _worldCorners = rect->WorldCorners();
        const Handle<engine::Camera> camera = engine::CanvasSpace::CameraOf(image);
        const Vector2 bottomLeft = engine::CanvasSpace::WorldToScreen(_worldCorners[0], camera);
        const Vector2 topLeft = engine::CanvasSpace::WorldToScreen(_worldCorners[1], camera);
        const Vector2 bottomRight = engine::CanvasSpace::WorldToScreen(_worldCorners[3], camera);
        const Vector2 drawn{Distance(bottomLeft, bottomRight), Distance(bottomLeft, topLeft)};
        // Anything half a pixel or less in either direction is too small to count as a use.
        if (drawn.X > 0.5f && drawn.Y > 0.5f) {
            AddObservation(sprite.Get(), sprite->PixelSize(), drawn, viewport, true, false);
        }
    }
}

void TextureUtilizationProfiler::SampleSprites(Vector2 viewport) {
    const Handle<engine::Camera> camera = WorldCamera ? WorldCamera : engine::Camera::Main();
    if (!camera) {
        return;
    }
    engine::SceneIndex::Find(TypeOf<engine::SpriteRenderer>(), Inactive::Skip, _found);
    for (Component* component : _found) {
        auto& renderer = static_cast<engine::SpriteRenderer&>(*component);
        if (!renderer.IsActiveAndEnabled() || !renderer.IsVisible() || !renderer.Sprite ||
            renderer.Color.A < MinAlpha) {
            continue;
        }
        // Projects three corners of the local bounds through the object's transform, so scale,
        // rotation and camera zoom all enter the drawn size.
        const Bounds bounds = renderer.Sprite->LocalBounds();
        const Vector3 centre = bounds.Center;
        const Vector3 extents = bounds.Extents();
        const Transform& transform = renderer.GetTransform();
        const Vector3 first = camera->WorldToScreenPoint(
            transform.TransformPoint({centre.X - extents.X, centre.Y - extents.Y, centre.Z}));
        const Vector3 up = camera->WorldToScreenPoint(
            transform.TransformPoint({centre.X - extents.X, centre.Y + extents.Y, centre.Z}));
        const Vector3 right = camera->WorldToScreenPoint(
            transform.TransformPoint({centre.X + extents.X, centre.Y - extents.Y, centre.Z}));
        // A corner at or behind the camera plane projects to a meaningless screen position, so the
        // sprite is left out of this sample.
        if (first.Z <= 0.0f || up.Z <= 0.0f || right.Z <= 0.0f) {
            continue;
        }
        const Vector2 drawn{Distance({first.X, first.Y}, {right.X, right.Y}),
                            Distance({first.X, first.Y}, {up.X, up.Y})};
        if (drawn.X > 0.5f && drawn.Y > 0.5f) {
            AddObservation(renderer.Sprite.Get(), renderer.Sprite->PixelSize(), drawn, viewport, false, true);
        }
    }
}

// Keeps peaks per texture, not averages. With a target of 1536 and a viewport 768 high, k is 2; a
// 256x256 source drawn at 100x64 counts as 200x128, and its ratio is the larger of 200/256 and
// 128/256, about 0.78.
void TextureUtilizationProfiler::AddObservation(const engine::Texture* texture, Vector2 source, Vector2 drawn,
                                                Vector2 viewport, bool fromUi, bool fromSprite) {
    if (texture == nullptr || source.X < 1.0f || source.Y < 1.0f) {
        return;
    }
    Record& record = Records[reinterpret_cast<std::uintptr_t>(texture)];
    // A null source marks an entry that the map lookup has just created; name and size are taken
    // at this first sighting.
    if (record.SourceTexture == nullptr) {
        record.SourceTexture = texture;
        record.TextureName = std::string(texture->AssetName());
        record.TextureWidth = static_cast<int>(texture->PixelSize().X);
        record.TextureHeight = static_cast<int>(texture->PixelSize().Y);
    }
    record.Samples += 1;
    record.FromUi = record.FromUi || fromUi;
    record.FromSprite = record.FromSprite || fromSprite;
    const float k = static_cast<float>(TargetScreenHeight) / viewport.Y;
    const float ratio = std::max(k * drawn.X / source.X, k * drawn.Y / source.Y);
    // Width and height are replaced together with the ratio, so the reported peak is one real
    // observation and not a mix of two. The coverages below are independent maxima and may come
    // from other samples.
    if (ratio > record.MaxRatio) {
        record.MaxRatio = ratio;
        record.PeakScreenWidth = k * drawn.X;
        record.PeakScreenHeight = k * drawn.Y;
    }
    record.MaxHeightCoverage = std::max(record.MaxHeightCoverage, drawn.Y / viewport.Y);
    record.MaxAreaCoverage = std::max(record.MaxAreaCoverage, drawn.X * drawn.Y / (viewport.X * viewport.Y));
}

// Follows the rule of AddObservation: the peak size travels with the larger ratio. Samples add up
// and the source flags join, while name and texture size come from the fresh record where it has
// them, so a resized texture is reported at its present size.
TextureUtilizationProfiler::Record TextureUtilizationProfiler::Combined(const Record& stored, const Record& fresh) {
    Record combined = stored;
    combined.SourceTexture = nullptr;
    if (fresh.MaxRatio > combined.MaxRatio) {
        combined.MaxRatio = fresh.MaxRatio;
        combined.PeakScreenWidth = fresh.PeakScreenWidth;
        combined.PeakScreenHeight = fresh.PeakScreenHeight;
    }
    combined.MaxHeightCoverage = std::max(combined.MaxHeightCoverage, fresh.MaxHeightCoverage);
    combined.MaxAreaCoverage = std::max(combined.MaxAreaCoverage, fresh.MaxAreaCoverage);
    combined.Samples += fresh.Samples;
    combined.FromUi = combined.FromUi || fresh.FromUi;
    combined.FromSprite = combined.FromSprite || fresh.FromSprite;
    if (fresh.TextureWidth != 0) {
        combined.TextureWidth = fresh.TextureWidth;
        combined.TextureHeight = fresh.TextureHeight;
    }
    if (!fresh.TextureName.empty()) {
        combined.TextureName = fresh.TextureName;
    }
    return combined;
}

// Works on copies and leaves both maps untouched, so pressing F8 repeatedly does not add the same
// samples twice. Textures at different addresses with the same name end up in one entry.
std::vector<std::pair<std::string, TextureUtilizationProfiler::Record>> TextureUtilizationProfiler::Merge() const {
    std::vector<std::pair<std::string, Record>> merged(History.begin(), History.end());
    for (const auto& [id, record] : Records) {
        const auto same = [&record](const auto& entry) { return entry.first == record.TextureName; };
        const auto found = std::find_if(merged.begin(), merged.end(), same);
        if (found != merged.end()) {
            found->second = Combined(found->second, record);
            continue;
        }
        Record copy = record;
        copy.SourceTexture = nullptr;
        merged.emplace_back(record.TextureName, copy);
    }
    return merged;
}

// Finds the power of two that covers the needed pixels, then accepts half of it if that falls
// short by no more than the tolerance. For a long side of 1024 and a ratio of 0.55, 563.2 pixels
// are needed and q is 1024; 563.2 / 1.15 is about 490, which fits into 512, so 512 is returned. At
// a ratio of 0.65 the result stays 1024.
int TextureUtilizationProfiler::RecommendedSize(int longSide, float ratio) const {
    const int p2 = NextPowerOfTwo(std::max(longSide, 1));
    const float needed = std::max(static_cast<float>(longSide) * ratio, 1.0f);
    const int q = NextPowerOfTwo(static_cast<int>(std::ceil(needed)));
    const int half = std::max(q / 2, MinRecommendedSize);
    const int candidate = needed / (1.0f + DownscaleTolerance) <= static_cast<float>(half) ? half : q;
    // The cap at p2 means that enlarging is not suggested: a 16 pixel texture stays at 16 even
    // with a minimum of 32.
    return candidate < MinRecommendedSize ? MinRecommendedSize : std::min(candidate, p2);
}

TextureUtilizationProfiler::Row TextureUtilizationProfiler::BuildRow(const Record& record) const {
    const int longSide = std::max(record.TextureWidth, record.TextureHeight);
    const int p2 = NextPowerOfTwo(std::max(longSide, 1));
    Row row;
    row.TextureName = record.TextureName;
    row.TexW = record.TextureWidth;
    row.TexH = record.TextureHeight;
    row.RecommendedMaxSize = RecommendedSize(longSide, record.MaxRatio);
    // Memory goes with the area, hence the square. From 1024 to 512 the factor is 0.5 and 25% of
    // the memory remains; at 0.44 bytes per pixel, a 1024x1024 texture takes about 451 KB and
    // would save about 338 KB.
    const float factor = static_cast<float>(row.RecommendedMaxSize) / static_cast<float>(p2);
    row.MemFactor = factor * factor * 100.0f;
    const float current = BytesPerPixel * static_cast<float>(record.TextureWidth) * record.TextureHeight;
    row.EstCurrentKb = current / 1024.0f;
    row.EstSavingKb = std::max(current - factor * factor * current, 0.0f) / 1024.0f;
    row.Utilization = record.MaxRatio * 100.0f;
    row.HeightCoverage = record.MaxHeightCoverage * 100.0f;
    row.AreaCoverage = record.MaxAreaCoverage * 100.0f;
    row.PeakScreenW = record.PeakScreenWidth;
    row.PeakScreenH = record.PeakScreenHeight;
    row.Samples = record.Samples;
    row.Source = record.FromUi && record.FromSprite ? "Both" : record.FromUi ? "UI" : "Sprite";
    return row;
}

// The order has to match Line and the indices in LoadHistory, which also looks for the height
// after the width column's "@".
std::string TextureUtilizationProfiler::Header() const {
    return engine::FormatInvariant(
        "AssetPath;TextureName;TexW;TexH;ImporterMaxSize;PeakWpx@{0}h;PeakHpx@{1}h;"
        "ScreenHeightCoverage%;ScreenAreaCoverage%;Utilization%;RecommendedMaxSize;MemFactor%;"
        "EstCurrentKB;EstSavingKB;Samples;Source",
        TargetScreenHeight, TargetScreenHeight);
}

std::string TextureUtilizationProfiler::Line(const Row& row) {
    return row.AssetPath + ";" + row.TextureName + ";" + std::to_string(row.TexW) + ";" + std::to_string(row.TexH) +
           ";" + std::to_string(row.ImporterMaxSize) + ";" + Fixed(row.PeakScreenW, 0) + ";" +
           Fixed(row.PeakScreenH, 0) + ";" + Fixed(row.HeightCoverage, 1) + ";" + Fixed(row.AreaCoverage, 1) + ";" +
           Fixed(row.Utilization, 1) + ";" + std::to_string(row.RecommendedMaxSize) + ";" + Fixed(row.MemFactor, 1) +
           ";" + Fixed(row.EstCurrentKb, 0) + ";" + Fixed(row.EstSavingKb, 0) + ";" + std::to_string(row.Samples) +
           ";" + row.Source;
}

void TextureUtilizationProfiler::DumpReport() {
    const std::vector<std::pair<std::string, Record>> merged = Merge();
    // Returns before the file is opened, so an existing report is not truncated when there is
    // nothing to write.
    if (merged.empty()) {
        engine::Log::Warning(std::string(Tag) + "No data to write (no samples and no history).");
        return;
    }
    std::vector<Row> rows;
    for (const auto& [key, record] : merged) {
        rows.push_back(BuildRow(record));
    }
    // Largest saving first; rows with equal savings keep the order of Merge.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.EstSavingKb > b.EstSavingKb; });
    // Overwriting loses no earlier rows that LoadHistory took in, since the merged list contains
    // them.
    std::ofstream file(ReportPath(), std::ios::trunc);
    file << Header() << "\n";
    float totalKb = 0.0f;
    for (const Row& row : rows) {
        file << Line(row) << "\n";
        totalKb += row.EstSavingKb;
    }
    file.close();
    engine::Log::Info(
        Tag + engine::FormatInvariant("Wrote {0} textures (history merged) to {1}. ", rows.size(), ReportPath()) +
        engine::FormatInvariant("Estimated total saving ~{0:0.0} MB (bpp={1}).", totalKb / 1024.0f, BytesPerPixel));
    // A negative setting counts as zero, and the list stops at the rows there are.
    const std::size_t top = std::min(static_cast<std::size_t>(std::max(ConsoleTopN, 0)), rows.size());
    engine::Log::Info(Tag + engine::FormatInvariant("Top {0} over-sized textures:", top));
    for (std::size_t index = 0; index < top; ++index) {
        const Row& row = rows[index];
        engine::Log::Info(engine::FormatInvariant("  {0}  {1}x{2} -> rec {3}  ", row.TextureName, row.TexW, row.TexH,
                                                  row.RecommendedMaxSize) +
                          engine::FormatInvariant("util {0:0}%  peak {1:0}x{2:0}px  ", row.Utilization, row.PeakScreenW,
                                                  row.PeakScreenH) +
                          engine::FormatInvariant("save ~{0:0.0}MB  [{1}]", row.EstSavingKb / 1024.0f,
                                                  row.AssetPath.empty() ? row.TextureName : row.AssetPath));
    }
}

}
