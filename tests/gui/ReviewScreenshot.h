#pragma once

// The review page as the documentation shows it: a search typed into the box and a person chosen,
// whose details explain why they are where they are. For the screenshot tool.
#include <QApplication>
#include <QLineEdit>
#include <QSplitter>
#include <QTest>
#include <unordered_set>

#include "pages/DetailsPanel.h"
#include "pages/Frame2.h"
#include "pages/RowGrid.h"
#include "pages/RowList.h"

namespace kinshade::test {

// Searches for the surname of the first person in the other list who may be living (or else of
// the first living person) and picks that person, with the record as the output will hold it.
// With enlarge, the window is made larger first, as a user makes it to review a family.
inline void StageReviewScreenshot(TFrame2& page, bool enlarge = true) {
    if (enlarge) {
        // With the seam between the lists and the details dragged down a little.
        page.window()->resize(900, 680);
        QApplication::processEvents();
        if (auto* splitter = page.findChild<QSplitter*>()) {
            const int total = splitter->sizes().value(0) + splitter->sizes().value(1);
            splitter->setSizes({total * 3 / 5, total - total * 3 / 5});
        }
    }
    page.SearchBox->clear();
    page.FinishSearch();
    RowList* list = page.OtherList;
    RowGrid* grid = page.OtherListGrid;
    int chosen = -1;
    for (int i = 0; i < list->Count() && chosen < 0; ++i) {
        if (list->At(i).Cautioned) {
            chosen = i;
        }
    }
    if (chosen < 0) {
        list = page.LivingList;
        grid = page.LivingListGrid;
        chosen = list->Count() > 0 ? 0 : -1;
    }
    if (chosen < 0) {
        return;
    }
    const TPersData* person = list->At(chosen).Record;
    const QString surname = list->TextOf(list->At(chosen)).section(QLatin1Char(','), 0, 0);
    // Typed as a user would; letters QTest cannot type (beyond ASCII) are put in whole.
    if (surname.toLatin1() == surname.toUtf8()) {
        QTest::keyClicks(page.SearchBox, surname);
    } else {
        page.SearchBox->setText(surname);
    }
    page.FinishSearch();
    const int row = list->ShownRowsOf(std::unordered_set<const TPersData*>{person}).front();
    grid->scrollTo(list->index(row));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(list->index(row)).center());
    page.Details->FinishPreview();
}

}  // namespace kinshade::test
