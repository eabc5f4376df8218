#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

class Camera;
class Texture;

}

namespace game {

/// A developer tool: samples how large every visible image and sprite is drawn against its texture's size, keeps the
/// largest use per texture, and writes a report that recommends smaller sizes with the memory they would save. The
/// report of the previous run is read back and merged, so it grows over many runs. F8 writes it; so does quitting.
class TextureUtilizationProfiler final : public Component {
public:
    static constexpr int DefaultTargetScreenHeight = 1536;
    static constexpr const char* DefaultFileName = "texture_utilization.csv";

    /// The largest use of one texture.
    struct Record {
        const engine::Texture* SourceTexture = nullptr;  ///< Not kept when records are copied.
        std::string TextureName;
        int TextureWidth = 0;
        int TextureHeight = 0;
        float MaxRatio = 0.0f;
        float PeakScreenWidth = 0.0f;
        float PeakScreenHeight = 0.0f;
        float MaxHeightCoverage = 0.0f;
        float MaxAreaCoverage = 0.0f;
        int Samples = 0;
        bool FromUi = false;
        bool FromSprite = false;
    };

    /// One line of the report.
    struct Row {
        std::string AssetPath;
        std::string TextureName;
        int TexW = 0;
        int TexH = 0;
        int ImporterMaxSize = -1;
        float PeakScreenW = 0.0f;
        float PeakScreenH = 0.0f;
        float HeightCoverage = 0.0f;
        float AreaCoverage = 0.0f;
        float Utilization = 0.0f;
        int RecommendedMaxSize = 0;
        float MemFactor = 0.0f;
        float EstCurrentKb = 0.0f;
        float EstSavingKb = 0.0f;
        int Samples = 0;
        std::string Source;
    };

    float SampleInterval = 0.25f;
    int TargetScreenHeight = DefaultTargetScreenHeight;
    bool IncludeSpriteRenderers = true;
    bool IncludeImages = true;
    bool IncludeRawImages = true;  ///< The engine has no raw images; kept for the scenes that set it.
    float MinAlpha = 0.02f;
    float DownscaleTolerance = 0.15f;
    int MinRecommendedSize = 32;
    float BytesPerPixel = 0.44f;
    Handle<engine::Camera> WorldCamera;
    std::string FileName = DefaultFileName;
    int ConsoleTopN = 30;
    std::map<std::uintptr_t, Record> Records;
    std::map<std::string, Record> History;
    float Timer = 0.0f;

    static TextureUtilizationProfiler* Instance();
    static std::string DefaultReportPath();
    static void ClearHistory();

    void DumpReport();
    void LoadHistory();
    void TakeSample();
    void AddObservation(const engine::Texture* texture, Vector2 source, Vector2 drawn, Vector2 viewport, bool fromUi,
                        bool fromSprite);
    Row BuildRow(const Record& record) const;
    int RecommendedSize(int longSide, float ratio) const;
    std::vector<std::pair<std::string, Record>> Merge() const;

private:
    std::array<Vector3, 4> _worldCorners{};
    std::vector<Component*>
        _found;  ///< The components of one kind in a sample, kept so that sampling allocates nothing.

    void WhenCreated() override;
    void WhenDestroyed() override;
    void WhenAppQuits() override;
    void EachFrame() override;
    void SampleImages(Vector2 viewport);
    void SampleSprites(Vector2 viewport);
    std::string ReportPath() const;
    std::string Header() const;
    static std::string Line(const Row& row);
    static Record Combined(const Record& stored, const Record& fresh);
};

}
