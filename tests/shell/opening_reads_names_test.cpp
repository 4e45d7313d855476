// Each opening of a property window reads its list of names again, so that
// the list shows what the file holds now, whoever changed it; the entries
// stay as they are. An opening that cannot read the file says so every time
// and shows nothing of any record it did not read. Another program's lock of
// a second only delays the user.
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <optional>
#include <thread>

#include "input_window_fixture.h"

namespace {

using OpeningReadsNames = DatabaseUnreadable;

QStringList Listed(const InputWindow& w)
{
    QStringList names;
    for (int i = 0; i < w.names()->count(); ++i) {
        names << w.names()->itemText(i);
    }
    return names;
}

// Another program adds a copy of the first record under another name.
void AddCopyOfFirst(const InputWindow& w, const QString& path, const QString& name)
{
    ASSERT_TRUE(Sql(path, QStringLiteral("CREATE TEMP TABLE copied AS SELECT * FROM \"%1\" WHERE %2 = '%3'; "
                                         "UPDATE copied SET %2 = '%4'; INSERT INTO \"%1\" SELECT * FROM copied;")
                              .arg(w.table, w.nameField, w.first, name)
                              .toUtf8()
                              .constData()));
}

void RemoveRecord(const InputWindow& w, const QString& path, const QString& name)
{
    ASSERT_TRUE(Sql(path, QStringLiteral("DELETE FROM \"%1\" WHERE %2 = '%3'")
                              .arg(w.table, w.nameField, name)
                              .toUtf8()
                              .constData()));
}

// Records added and removed by another program, and a file another program
// put back, show at the next opening, beside the entries as the user left
// them.
TEST_F(OpeningReadsNames, EveryOpeningListsWhatTheFileHoldsNow)
{
    const QString kept = folder.filePath("kept.db");
    ASSERT_TRUE(QFile::copy(path, kept));
    for (int index : {0, 1}) {
        const InputWindow& w = Windows(index);
        SCOPED_TRACE(w.kind);
        QStringList shipped;
        Open(w, [&] {
            shipped = Listed(w);
            Pick(w, w.picked[0]);
            w.cancel()->click();
        });
        ASSERT_FALSE(shipped.isEmpty());

        AddCopyOfFirst(w, path, "Added by another program");
        RemoveRecord(w, path, w.picked[1]);
        boxes.clear();
        Open(w, [&] {
            EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].prompt);
            QStringList now = shipped;
            now.removeOne(w.picked[1]);
            now << "Added by another program";
            now.sort(Qt::CaseInsensitive);
            EXPECT_EQ(Listed(w), now);
            EXPECT_EQ(w.names()->currentText(), w.first) << "Cancel gave back the entries of the loading";
            EXPECT_EQ(w.shows(), w.firstShows);
            Pick(w, "Added by another program");
            EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].prompt);
            EXPECT_EQ(w.shows(), w.firstShows);
            w.cancel()->click();
        });

        // A pick of a name the other program removed refills the list from
        // that file; once the old file is back, the next opening lists it.
        Open(w, [&] {
            boxes.clear();
            answers.push_back(vbOK);
            RemoveRecord(w, path, w.picked[0]);
            Pick(w, w.picked[0]);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(w.names()->findText(w.picked[0]), -1);
            w.cancel()->click();
        });
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(kept, path));
        boxes.clear();
        Open(w, [&] {
            EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].prompt);
            EXPECT_EQ(Listed(w), shipped);
            w.cancel()->click();
        });
    }
}

// An opening that cannot read the file says so every time: the list stays as
// it was read before, the entries as they were. Each opening waits out
// SQLite's wait, so each window is a test of its own.
class OpeningLocked : public OpeningReadsNames, public testing::WithParamInterface<int> {};

TEST_P(OpeningLocked, SaysSoEveryTimeAndKeepsTheList)
{
    const InputWindow& w = Windows(GetParam());
    QStringList shipped;
    Open(w, [&] {
        shipped = Listed(w);
        w.cancel()->click();
    });
    ASSERT_FALSE(shipped.isEmpty());
    std::optional<ExclusiveLock> lock(std::in_place, path);
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        boxes.clear();
        answers.push_back(vbOK);
        Open(w, [&] {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].title, w.kind + " Database");
            for (const char* part : {"could not be opened", "The list shows the names as they were read before.",
                                     "SQLite reports: database is locked."}) {
                EXPECT_NE(boxes[0].prompt.find(part), std::string::npos) << boxes[0].prompt;
            }
            EXPECT_EQ(Listed(w), shipped);
            EXPECT_EQ(w.names()->currentText(), w.first);
            EXPECT_EQ(w.shows(), w.firstShows);
            w.cancel()->click();
        });
    }
    lock.reset();
    boxes.clear();
    Open(w, [&] {
        EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].prompt);
        w.cancel()->click();
    });
}

INSTANTIATE_TEST_SUITE_P(BothWindows, OpeningLocked, testing::Values(0, 1),
                         [](const testing::TestParamInfo<int>& info) { return info.param == 0 ? "Chemical" : "Environment"; });

// A window whose loading could read nothing, cancelled and opened again
// while the file still cannot be read, shows nothing of any record: no type
// 0, no value 0, and the unit captions as always.
TEST_F(OpeningReadsNames, AFailedOpeningCancelledComesBackEmpty)
{
    const QString kept = folder.filePath("kept.db");
    ASSERT_TRUE(QFile::rename(path, kept));
    QFile notADatabase(path);
    ASSERT_TRUE(notADatabase.open(QIODevice::WriteOnly));
    notADatabase.write(QByteArray(20000, 'x'));
    notADatabase.close();
    const std::string degrees = "Data Temperature (\u00B0C)";
    for (int index : {0, 1}) {
        const InputWindow& w = Windows(index);
        SCOPED_TRACE(w.kind);
        for (int opening = 1; opening <= 2; ++opening) {
            SCOPED_TRACE("opening " + std::to_string(opening));
            boxes.clear();
            answers.push_back(vbOK);
            Open(w, [&] {
                ASSERT_EQ(boxes.size(), 1u);
                EXPECT_NE(boxes[0].prompt.find("file is not a database"), std::string::npos) << boxes[0].prompt;
                EXPECT_EQ(w.names()->currentText(), "");
                EXPECT_EQ(FilledBox(w), "");
                if (index == 0) {
                    EXPECT_EQ(Form<frmChemProp>().Label7->text().toStdString(), degrees);
                    EXPECT_EQ(Form<frmChemProp>().Label8->text().toStdString(), "Water Solubility (g/m\u00B3)");
                }
                w.cancel()->click();
            });
        }
    }
    QFile::remove(path);
    ASSERT_TRUE(QFile::rename(kept, path));
    for (int index : {0, 1}) {
        const InputWindow& w = Windows(index);
        boxes.clear();
        Open(w, [&] {
            EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].prompt);
            EXPECT_EQ(w.names()->currentText(), w.first);
            EXPECT_EQ(w.shows(), w.firstShows);
            w.cancel()->click();
        });
    }
}

// Another program's transaction of one second while `step` runs: the step
// waits for it and goes on as if there had been none.
void WhileLockedForASecond(const QString& path, const std::function<void()>& step)
{
    std::promise<void> locked;
    std::thread other([&] {
        ExclusiveLock lock(path);
        locked.set_value();
        std::this_thread::sleep_for(std::chrono::seconds(1));
    });
    locked.get_future().wait();
    step();
    other.join();
}

TEST_F(OpeningReadsNames, ALockOfASecondOnlyDelaysAPickAnOpeningAndAChange)
{
    for (int index : {0, 1}) {
        const InputWindow& w = Windows(index);
        SCOPED_TRACE(w.kind);
        Open(w, [&] { w.cancel()->click(); });

        boxes.clear();
        WhileLockedForASecond(path, [&] {
            Open(w, [&] {
                EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].prompt);
                WhileLockedForASecond(path, [&] { Pick(w, w.picked[0]); });
                EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].prompt);
                EXPECT_EQ(w.names()->currentText(), w.picked[0]);
                EXPECT_EQ(w.shows(), w.pickedShows);

                // A new record stored while another program holds the file.
                Pick(w, w.first);
                w.typeName("Mine");
                WhenModalOpens([&] { WhileLockedForASecond(path, [&] { w.confirmationOk()->click(); }); });
                w.save()->click();
                EXPECT_TRUE(boxes.empty()) << (boxes.empty() ? "" : boxes[0].prompt);
                EXPECT_EQ(w.names()->currentText(), "Mine");
                EXPECT_GE(w.names()->findText("Mine"), 0);
                EXPECT_EQ(w.shows(), w.firstShows);
                w.cancel()->click();
            });
        });
    }
}

}  // namespace
