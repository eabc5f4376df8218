#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace game {

/// The game server's configuration files, made from the game's content: the clan war's maps and points, the cascade
/// season's clock and the arena's matchmaking power table. The server's own documents are laid down first, and each
/// configuration writes its values into them as the game's build does.
class ServerConfigFiles {
public:
    /// Where the files go below the output folder; the server looks for them there.
    static constexpr const char* ConfigsFolder = "Server/Main/Configs";
    /// The server's documents that the game's values are written into, kept in the base folder.
    static const std::vector<std::string>& BaseDocuments();

    ServerConfigFiles(std::filesystem::path baseFolder, std::filesystem::path outFolder);

    /// Writes every file; throws naming the first configuration or file that fails.
    void Write() const;

private:
    void CopyBaseDocuments() const;
    void PointWritersAtOutput() const;
    static void WriteFromContent();

    std::filesystem::path _baseFolder;
    std::filesystem::path _outFolder;
};

}
