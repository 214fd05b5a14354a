// What the window shows after the flowchart pages of a generation were
// walked: the C tab when a walk came to its end, or the faulty page with a
// marker on its cell and a message.
#include "app/form1.h"
#include "codegen/flowchart_translator.h"

namespace quorvel {

void TForm1::ShowFaultyFlowPage(const TranslatedPage& page) {
    if (page.Page == 0) {
        PageTabs.TabIndex = 0;
        RedrawPage();
    } else {
        // The tab of the page that failed, should the tabs no longer follow
        // the order of the pages translated.
        int tab = page.Tab;
        for (std::size_t i = 0; i < pageTabs_.size(); ++i)
            if (pageTabs_[i].Role == TabRole::InterruptPage && pageTabs_[i].PageKind == page.Page)
                tab = static_cast<int>(i);
        PageTabs.TabIndex = tab;
        CurrentFlowPage = static_cast<std::uint8_t>(page.Page);
        RedrawInterruptPage();
    }
    if (!page.Marked) return;
    const int w = FlowCellWidth, h = FlowCellHeight;
    const int x = page.Cell.Col, y = page.Cell.Row;
    Image22.Canvas.CopyRect({w * x, h * y, w * (x + 1), h * (y + 1)}, Image29.Canvas,
                            {0, 0, 99, 74});
}

void TForm1::ShowTranslatedPage(const TranslatedPage& page) {
    auto inform = [this](LanguageEntry entry) { Inform(Texts[entry]); };
    switch (page.Error) {
    case FlowWalkError::None:
        if (page.ReachedEnd && PageTabs.Tabs.size() >= 2)
            PageTabs.TabIndex = static_cast<int>(PageTabs.Tabs.size()) - 2;
        ImprimerSchmatisation1.Enabled = true;
        return;
    case FlowWalkError::Conditional:
        // The texts go before the message; the Print command keeps its state.
        ShowFaultyFlowPage(page);
        ClearGeneratedTexts();
        inform(MsgCompilationError);
        return;
    case FlowWalkError::MissingBegin:
        ShowFaultyFlowPage(page);
        inform(MsgMissingBegin);
        break;
    case FlowWalkError::Walk:
        ShowFaultyFlowPage(page);
        inform(MsgCompilationError);
        break;
    case FlowWalkError::IterationLimit:
        inform(MsgCompilationError);
        break;
    }
    ClearGeneratedTexts();
    ImprimerSchmatisation1.Enabled = false;
}

void TForm1::ShowTranslatedPages(const std::vector<TranslatedPage>& pages) {
    for (const TranslatedPage& page : pages)
        ShowTranslatedPage(page);
}

} // namespace quorvel
