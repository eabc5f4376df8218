/*
 * Gives a recycling list made-up content, so that a script can scroll and inspect it without the
 * screen that would normally feed it. The command attaches a source component to the list's own
 * node, fills in its count and two templates, and then hands it to the list, which asks the source
 * for sizes and cells.
 */
#include "app/drive/NodeQuery.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Templates.h"
#include "engine/script/ScriptCommands.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"

namespace game {

namespace {

/// Numbered cells, made from some templates in turn, for a list that no screen feeds.
class SampleListSource final : public Component, public IListSource {
public:
    int Count = 0;
    std::vector<Handle<ListCell>> CellTemplates;

    int GetNumberOfCells() override { return Count; }
    float GetCellViewSize(int dataIndex) override { return TemplateOf(dataIndex)->GetRectTransform().SizeDelta().Y; }

    Handle<ListCell> GetCellView(RecyclingList& list, int dataIndex) override {
        const Handle<ListCell> cell = list.GetCellView(TemplateOf(dataIndex));
        cell->GetComponentInChildren<Label>()->SetText("Cell " + std::to_string(dataIndex));
        return cell;
    }

private:
    // Templates alternate by index: with two of them, cell 5 uses template 1. At least one must be
    // present, as the remainder is taken by their number.
    Handle<ListCell> TemplateOf(int dataIndex) const { return CellTemplates[dataIndex % CellTemplates.size()]; }
};

}

SCRIPT_COMMAND("fill-list", "NODE COUNT TEMPLATE TEMPLATE") {
    SceneObject& node = NodeQuery(arguments).Require();
    const Handle<SampleListSource> source = node.AddComponent<SampleListSource>();
    source->Count = arguments.TakeInteger();
    for (int i = 0; i < 2; ++i) {
        source->CellTemplates.push_back(Templates::Require(arguments.TakeText())->GetComponent<ListCell>());
    }
    // Comes after the count and templates are filled in, because the source's answers are worked
    // out from them.
    node.GetComponent<RecyclingList>()->SetSource(source);
    play.RunFrames();
}

}
