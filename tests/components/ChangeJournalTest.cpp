/*
 * Tests journaled file changes: ApplyJournaledChange replacing and removing files as one step,
 * RecoverInterruptedChange(s) finishing or undoing a stopped step, refusing crafted or damaged
 * journals, and respecting a lock held elsewhere. A fault hook throws SimulatedStop at chosen file
 * operations to freeze a change part way. The tests then tamper with the hidden .new and .old
 * files and check the recovery message, each file's bytes and what is left in the folder.
 * CraftedJournalTest writes journals by hand beside an outside folder and checks that no file
 * changes, and HoldingProcess forks a child that keeps the lock until a pipe closes.
 */
#include "HeldJournal.h"
#include "JournaledStepChecks.h"
#include "TestSupport.h"

#include "components/ChangeJournal.h"
#include "platform/AppMessageBox.h"
#include "platform/Exceptions.h"
#include "platform/FileOperations.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Two files replaced and one removed as one change.
class ChangeJournalTest : public LedgoraTest {
protected:
    void SetUp() override
    {
        LedgoraTest::SetUp();
        // The trailing slash lets path() append names directly.
        folder = tempPath(QStringLiteral("files/"));
        QDir().mkpath(folder);
        // The journal sits in the folder it guards, so the folder listings below also see it and
        // its side files.
        journal = folder + QStringLiteral("Run.Journal");
        // changes() replaces a and removes gone; b does not exist yet.
        WriteTestFile(path("a"), "old a");
        WriteTestFile(path("gone"), "old gone");
    }

    QString path(const char* name) const { return folder + QLatin1String(name); }

    QList<FileChange> changes() const
    {
        // The tests expect a replaced, b created without any write permission, and gone removed.
        return {{path("a"), "new a"}, {path("b"), "new b", false, true}, {path("gone"), {}, true}};
    }

    // Runs the change and stops it just before the first file takes its new contents' place.
    void stopBeforeTheRenames()
    {
        const FileOperationFault previous = SetFileOperationFault([](FileOperation operation, const QString& path) {
            // Renames of the journal itself still go through, so the journal is complete when the
            // first target rename is stopped.
            if (operation == FileOperation::Rename && !path.endsWith(kChangeJournalSuffix))
                throw SimulatedStop{};
            return 0;
        });
        EXPECT_THROW(ApplyJournaledChange(journal, QStringLiteral("The test change"), changes()), SimulatedStop);
        // The previous hook is restored so later steps in the same test run unhindered.
        SetFileOperationFault(previous);
    }

public:
    // A hidden file of the change, one ending in ".new" or ".old".
    QString hidden(const char* ending) const
    {
        // The change's side files start with a dot and carry generated parts in their names, so
        // they are found by pattern, and only the first match is used.
        const QStringList names = QDir(folder).entryList({QStringLiteral(".*") + QLatin1String(ending)}, QDir::Files | QDir::Hidden);
        return names.isEmpty() ? QString() : folder + names.first();
    }

    QString folder;
    QString journal;
};

TEST_F(ChangeJournalTest, NewFilesTakeTheirPlacesWithTheirPermissionsAndNothingIsLeft)
{
    QFile::setPermissions(path("a"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ApplyJournaledChange(journal, QStringLiteral("The test change"), changes());
    EXPECT_EQ(ReadFileStates({path("a"), path("b"), path("gone")}),
              (FileStates{{path("a"), "new a"}, {path("b"), "new b"}, {path("gone"), std::nullopt}}));
    // a keeps the owner read and write bits it had before the change; on Unix, the owner and user
    // flags are the same bits for the current user's file.
    EXPECT_EQ(QFile::permissions(path("a")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                                 | QFileDevice::WriteUser);
    // b, which the change created, has no write bit for anyone.
    EXPECT_EQ(QFileInfo(path("b")).permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    // Neither the journal nor any hidden .new or .old file remains, and gone is removed.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"a", "b"}));
    RecoverInterruptedChange(journal);  // nothing to recover, nothing said
}

// What was done by hand to the files of a stopped change, and what the next opening makes of it.
struct Tampering {
    const char* name;
    std::function<void(ChangeJournalTest&)> tamper;
    // Whether recovery should complete the change (true) or undo it (false).
    bool finished;
};

TEST_F(ChangeJournalTest, AStoppedChangeIsFinishedWhenItsNewFilesAreProvenAndUndoneOtherwise)
{
    const std::vector<Tampering> cases = {
        {"untouched", [](ChangeJournalTest&) {}, true},
        {"a new file cut short", [](ChangeJournalTest& t) { QFile::resize(t.hidden(".new"), 2); }, false},
        {"a new file removed", [](ChangeJournalTest& t) { QFile::remove(t.hidden(".new")); }, false},
    };
    for (const Tampering& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts again from the state before the change, since the previous case left
        // either the new files or the old ones.
        WriteTestFile(path("a"), "old a");
        WriteTestFile(path("gone"), "old gone");
        QFile::remove(path("b"));
        stopBeforeTheRenames();
        // The tampering hits the new file written before the stop, so its size or existence no
        // longer matches the journal.
        c.tamper(*this);
        messages.expect(IdOk, c.finished ? QStringLiteral("The test change did not finish: the program stopped in the "
                                                          "middle of it.\r\rIt has now been completed")
                                         : QStringLiteral("It has been undone"));
        RecoverInterruptedChange(journal);
        const FileStates expected = c.finished
            ? FileStates{{path("a"), "new a"}, {path("b"), "new b"}, {path("gone"), std::nullopt}}
            : FileStates{{path("a"), "old a"}, {path("b"), std::nullopt}, {path("gone"), "old gone"}};
        EXPECT_EQ(ReadFileStates({path("a"), path("b"), path("gone")}), expected);
        // Everything other than the target files, meaning the journal and the hidden files, must
        // have been cleaned up.
        QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        left.removeAll(QStringLiteral("a"));
        left.removeAll(QStringLiteral("b"));
        left.removeAll(QStringLiteral("gone"));
        EXPECT_EQ(left, QStringList());
        // Said once: the next opening finds nothing.
        RecoverInterruptedChange(journal);
    }
}

TEST_F(ChangeJournalTest, AStoppedCopyOntoAnIdenticalFileIsUndone)
{
    // A backup of an unchanged client: the first file's new contents are its old ones. Stopped
    // before any new file is written.
    const FileOperationFault previous = SetFileOperationFault([](FileOperation operation, const QString& path) {
        // Stops at the opening of the first new file, not the journal's own, so no new contents
        // exist yet.
        if (operation == FileOperation::Open && path.endsWith(QStringLiteral(".new")) && !path.contains(kChangeJournalSuffix))
            throw SimulatedStop{};
        return 0;
    });
    EXPECT_THROW(ApplyJournaledChange(journal, QStringLiteral("The test change"), {{path("a"), "old a"}, {path("b"), "new b"}}),
                 SimulatedStop);
    SetFileOperationFault(previous);
    messages.expect(IdOk, QStringLiteral("It has been undone"));
    RecoverInterruptedChange(journal);
    // The undo leaves a with its old bytes, which equal its new ones, and removes the b that was
    // never written.
    EXPECT_EQ(ReadFileStates({path("a"), path("b")}), (FileStates{{path("a"), "old a"}, {path("b"), std::nullopt}}));
    EXPECT_FALSE(QFileInfo::exists(journal));
}

TEST_F(ChangeJournalTest, AChangeThatCanBeNeitherFinishedNorUndoneKeepsItsJournal)
{
    // Stopped after the first file was moved aside; then its new file and its former one are lost.
    const FileOperationFault previous = SetFileOperationFault([](FileOperation operation, const QString& path) {
        // A path ending in /a matches only the target a, not its hidden side files, whose names
        // begin with a dot.
        if (operation == FileOperation::Rename && path.endsWith(QStringLiteral("/a")))
            throw SimulatedStop{};
        return 0;
    });
    EXPECT_THROW(ApplyJournaledChange(journal, QStringLiteral("The test change"), changes()), SimulatedStop);
    SetFileOperationFault(previous);
    // a is missing: its old bytes were moved aside, and the new file has not yet taken its place.
    ASSERT_FALSE(QFileInfo::exists(path("a")));
    // With the former copy lost and the new one cut to one byte, neither direction can be proven.
    QFile::remove(hidden(".old"));
    QFile::resize(hidden(".new"), 1);
    try {
        RecoverInterruptedChange(journal);
        ADD_FAILURE() << "recovered";
    } catch (const ECustomException& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("The test change did not finish, and it could neither be "
                                                          "completed nor undone:")))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(journal));
    }
    // The journal is kept, and the removal of gone was never carried out.
    EXPECT_TRUE(QFileInfo::exists(journal));
    EXPECT_EQ(ReadTestFile(path("gone")), "old gone");
}

TEST_F(ChangeJournalTest, ADamagedJournalIsReportedSetAsideAndTheFilesAreLeftAlone)
{
    // The header line is right, but the entry stops at an empty Target.
    WriteTestFile(journal, "Ledgora change journal 2\nChange=x\nTarget=");
    EXPECT_THROW(RecoverInterruptedChange(journal), ECustomException);
    EXPECT_FALSE(QFileInfo::exists(journal));
    // A refused journal is renamed with .refused so the next start does not meet it again.
    EXPECT_TRUE(QFileInfo::exists(journal + QStringLiteral(".refused")));
    EXPECT_EQ(ReadTestFile(path("a")), "old a");
}

TEST_F(ChangeJournalTest, AtStartEveryJournalOfAFolderIsRecoveredAndALeftOverHalfJournalGoes)
{
    // A half-written journal under its temporary name is removed rather than followed.
    WriteTestFile(folder + QStringLiteral("Other.Journal.new"), "Ledgora change");
    stopBeforeTheRenames();
    messages.expect(IdOk, QStringLiteral("It has now been completed"));
    // Recovers every journal in the folder: Run.Journal is completed and the stray half journal is
    // removed.
    RecoverInterruptedChanges(folder);
    EXPECT_EQ(ReadTestFile(path("a")), "new a");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), (QStringList{"a", "b"}));
}

// A journal that someone else made, beside files of the program and files of the user's own.
class CraftedJournalTest : public ChangeJournalTest {
public:
    using ChangeJournalTest::path;

    void SetUp() override
    {
        ChangeJournalTest::SetUp();
        // A folder beside the journal's, holding a file the crafted journals try to reach.
        outside = tempPath(QStringLiteral("outside/"));
        QDir().mkpath(outside);
        WriteTestFile(outside + QStringLiteral("secret"), "the user's own file");
        // Hidden files named like a change's side files, though no change wrote them.
        WriteTestFile(path(".a.k3.new"), "crafted");
        WriteTestFile(path(".a.k3.old"), "aside");
    }

    // One entry as a journal holds it; the size and CRC-32 are those of `bytes`.
    static QByteArray entry(const QString& folder, const QString& target, const QString& fresh, const QString& former,
                            const QByteArray& bytes)
    {
        // The size and CRC-32 match the given bytes, so an entry fails the content check only
        // where a case means it to.
        const FileFingerprint print = FingerprintOf(bytes);
        // Folder and Target are percent-encoded with slashes kept; New and Former are written as
        // they are.
        return "Folder=" + folder.toUtf8().toPercentEncoding("/") + "\nTarget=" + target.toUtf8().toPercentEncoding("/")
               + "\nNew=" + fresh.toUtf8() + "\nFormer=" + former.toUtf8() + "\nSize=" + QByteArray::number(print.size)
               + "\nCrc32=" + QByteArray::number(print.crc32) + '\n';
    }

    static QByteArray journalOf(const QByteArray& entries)
    {
        return "Ledgora change journal 2\nChange=A crafted change\n" + entries;
    }

    QStringList everyFile() const
    {
        QStringList files;
        for (const QString& dir : {folder, outside})
            for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System))
                if (!name.startsWith(QStringLiteral("Run.Journal")))
                    files << dir + name;
        return files;
    }

    // Each file's bytes, or where a link points.
    std::map<QString, QString> states() const
    {
        std::map<QString, QString> result;
        for (const QString& file : everyFile()) {
            const QFileInfo info(file);
            // Links are compared by where they point, so a link that is replaced or redirected
            // shows up as a difference.
            result[file] = info.isSymLink() ? QStringLiteral("-> ") + info.symLinkTarget()
                                            : QString::fromLatin1(ReadTestFile(file).toHex());
        }
        return result;
    }

    QString outside;
};

struct CraftedJournal {
    const char* name;
    std::function<QByteArray(CraftedJournalTest&)> make;  // plants what it needs, returns the journal
};

TEST_F(CraftedJournalTest, AJournalBreakingAnyRuleIsSetAsideAndNamedWithEveryFileLeftAsItIs)
{
    const QString secret = QStringLiteral("secret");
    // Replaces whatever stands at `at` with a symbolic link; a failing ASSERT inside the lambda
    // returns only from the lambda.
    const auto link = [](const QString& to, const QString& at) {
        QFile::remove(at);
        ASSERT_TRUE(QFile::link(to, at));
    };
    const std::vector<CraftedJournal> cases = {
        {"an absolute name", [&](CraftedJournalTest& t) {
             // Target holds the outside folder's full path.
             return journalOf(entry({}, t.outside + secret, {}, {}, {}));
         }},
        {"a name with ..", [&](CraftedJournalTest&) {
             return journalOf(entry({}, QStringLiteral("../outside/secret"), {}, {}, {}));
         }},
        {"a removal in another folder", [&](CraftedJournalTest& t) {
             // Folder names the outside folder, so following the entry would delete secret.
             return journalOf(entry(t.outside, secret, {}, {}, {}));
         }},
        {"a new file of another folder", [&](CraftedJournalTest& t) {
             return journalOf(entry(t.outside, secret, QStringLiteral(".secret.k3.new"), {}, {}));
         }},
        {"a hidden name of another file", [&](CraftedJournalTest&) {
             // gone's entry names a's hidden new file, which belongs to another target.
             return journalOf(entry({}, QStringLiteral("gone"), QStringLiteral(".a.k3.new"), {}, "crafted"));
         }},
        {"a target that is a link", [&](CraftedJournalTest& t) {
             // a itself becomes a link to secret, so replacing it could write outside the folder.
             link(t.outside + secret, t.path("a"));
             return journalOf(entry({}, QStringLiteral("a"), QStringLiteral(".a.k3.new"), QStringLiteral(".a.k9.old"), "crafted"));
         }},
        {"a new file that is a link", [&](CraftedJournalTest& t) {
             link(t.outside + secret, t.path(".a.k3.new"));
             // The size and CRC match secret's bytes, so only the link breaks the rules.
             return journalOf(entry({}, QStringLiteral("a"), QStringLiteral(".a.k3.new"), QStringLiteral(".a.k9.old"),
                                    "the user's own file"));
         }},
        {"a former file that is a link", [&](CraftedJournalTest& t) {
             link(t.outside + secret, t.path(".a.k3.old"));
             return journalOf(entry({}, QStringLiteral("a"), QStringLiteral(".a.k8.new"), QStringLiteral(".a.k3.old"), "x"));
         }},
        {"a new file that is a folder", [&](CraftedJournalTest& t) {
             QFile::remove(t.path(".a.k3.new"));
             QDir().mkpath(t.path(".a.k3.new"));
             return journalOf(entry({}, QStringLiteral("a"), QStringLiteral(".a.k3.new"), QStringLiteral(".a.k9.old"), {}));
         }},
        {"a duplicated entry", [&](CraftedJournalTest&) {
             const QByteArray one = entry({}, QStringLiteral("a"), QStringLiteral(".a.k3.new"), QStringLiteral(".a.k9.old"), "crafted");
             return journalOf(one + one);
         }},
        {"a whole file smaller than the journal says", [&](CraftedJournalTest&) {
             // The entry claims 4096 bytes, but the only file it names that exists, .a.k3.old,
             // holds five.
             return journalOf(entry({}, QStringLiteral("a"), QStringLiteral(".a.k7.new"), QStringLiteral(".a.k3.old"),
                                    QByteArray(4096, 'x')));
         }},
        {"a huge journal", [&](CraftedJournalTest&) {
             QByteArray entries;
             // 2000 entries, each removing a file; the journal is refused for its size alone.
             for (int i = 0; i < 2000; ++i)
                 entries += entry({}, QStringLiteral("f%1").arg(i), {}, {}, {});
             return journalOf(entries);
         }},
        {"another program's file", [&](CraftedJournalTest&) { return QByteArray("Ledgora change journal 1\n"); }},
    };
    for (const CraftedJournal& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a refused copy, so the check below sees this case's text.
        QFile::remove(journal + QStringLiteral(".refused"));
        const QByteArray text = c.make(*this);
        // Taken after make() has planted its links or folders, so only changes made by recovery
        // are caught.
        const std::map<QString, QString> before = states();
        WriteTestFile(journal, text);
        try {
            RecoverInterruptedChanges(folder);
            ADD_FAILURE() << "the journal was followed";
        } catch (const ECustomException& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("The journal %1 was not followed").arg(journal)))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QStringLiteral("set aside as %1.refused").arg(journal))) << e.message().toStdString();
        }
        EXPECT_EQ(states(), before);
        EXPECT_FALSE(QFileInfo::exists(journal));
        EXPECT_EQ(ReadTestFile(journal + QStringLiteral(".refused")), text);
        // Named once: the next start finds nothing to say.
        RecoverInterruptedChanges(folder);
        // Undoes what make() planted, including the folder case, and restores the three files
        // SetUp wrote.
        QDir(path(".a.k3.new")).removeRecursively();
        for (const char* name : {"a", ".a.k3.new", ".a.k3.old"})
            QFile::remove(path(name));
        WriteTestFile(path("a"), "old a");
        WriteTestFile(path(".a.k3.new"), "crafted");
        WriteTestFile(path(".a.k3.old"), "aside");
    }
}

TEST_F(CraftedJournalTest, AJournalThatIsALinkIsSetAsideAndWhatItPointsToIsLeftAlone)
{
    // The journal's real contents live outside, under the same name.
    const QString elsewhere = outside + QStringLiteral("Run.Journal");
    WriteTestFile(elsewhere, "Ledgora change journal 2\nChange=x\n" + entry({}, QStringLiteral("a"), {}, {}, {}));
    ASSERT_TRUE(QFile::link(elsewhere, journal));
    EXPECT_THROW(RecoverInterruptedChange(journal), ECustomException);
    // The link itself is renamed, not the file it points to.
    EXPECT_TRUE(QFileInfo(journal + QStringLiteral(".refused")).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(elsewhere));
    EXPECT_EQ(ReadTestFile(path("a")), "old a");
}

TEST_F(CraftedJournalTest, ALinkAtTheJournalsTemporaryNameIsNeverWrittenThrough)
{
    const QString secret = outside + QStringLiteral("secret");
    // A link planted where the journal is first written; the change must go ahead without writing
    // into secret.
    ASSERT_TRUE(QFile::link(secret, journal + kUnfinishedJournalSuffix));
    ApplyJournaledChange(journal, QStringLiteral("The test change"), changes());
    EXPECT_EQ(ReadTestFile(secret), "the user's own file");
    EXPECT_EQ(ReadTestFile(path("a")), "new a");
    EXPECT_FALSE(QFileInfo(journal + kUnfinishedJournalSuffix).isSymLink());
}

// Another copy of the program in a process of its own: it takes the journal's lock and keeps it
// until it is told to go.
class HoldingProcess {
public:
    explicit HoldingProcess(const QString& path)
    {
        // One pipe reports whether the child got the lock; the other is never written to, and its
        // closing tells the child to exit.
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(go_) != 0)
            return;
        const QByteArray native = QFile::encodeName(path);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            ::close(go_[1]);
            // The child holds the lock for as long as this scope lasts, which is until the read
            // below sees end of file.
            const HeldJournal lock(native);
            const char taken = lock.held() ? 'y' : 'n';
            if (::write(ready[1], &taken, 1) != 1)
                ::_exit(1);
            char ignored = 0;
            // read returns 0 only when the parent closes its write end in end().
            while (::read(go_[0], &ignored, 1) > 0) {
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(go_[0]);
        char taken = 'n';
        // Blocks until the child answers, so held() is true only once the lock is really taken.
        held_ = ::read(ready[0], &taken, 1) == 1 && taken == 'y';
        ::close(ready[0]);
    }
    ~HoldingProcess() { end(); }
    bool held() const { return held_; }
    void end()
    {
        // Also covers a failed pipe or fork, and a second call from the destructor.
        if (pid_ <= 0)
            return;
        ::close(go_[1]);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int go_[2] = {-1, -1};
    bool held_ = false;
};

TEST_F(ChangeJournalTest, AStepRunningInAnotherProcessIsLeftAloneUntilItEnds)
{
    stopBeforeTheRenames();
    // hidden(".new") names the new file the stopped change wrote; it must not change while the
    // other process holds the lock.
    const FileStates during = ReadFileStates({path("a"), path("b"), path("gone"), hidden(".new")});
    {
        HoldingProcess other(journal);
        ASSERT_TRUE(other.held());
        // Both the single-journal recovery and the whole-folder recovery must refuse.
        for (const auto& recover : std::vector<std::function<void()>>{[this] { RecoverInterruptedChange(journal); },
                                                                      [this] { RecoverInterruptedChanges(folder); }}) {
            try {
                recover();
                ADD_FAILURE() << "recovered under another process's step";
            } catch (const ECustomException& e) {
                EXPECT_TRUE(e.message().contains(QStringLiteral("running in another window"))) << e.message().toStdString();
            }
            EXPECT_EQ(ReadFileStates({path("a"), path("b"), path("gone"), hidden(".new")}), during);
            EXPECT_TRUE(QFileInfo::exists(journal));
        }
        // A new change on the same journal is refused as well.
        EXPECT_THROW(ApplyJournaledChange(journal, QStringLiteral("Another change"), {{path("a"), "other a"}}),
                     ECustomException);
        EXPECT_EQ(ReadFileStates({path("a"), path("b"), path("gone"), hidden(".new")}), during);
    }
    // The child exited at the end of the block, taking its lock with it, so the folder recovery
    // now completes the change.
    messages.expect(IdOk, QStringLiteral("It has now been completed"));
    RecoverInterruptedChanges(folder);
    EXPECT_EQ(ReadTestFile(path("a")), "new a");
    EXPECT_FALSE(QFileInfo::exists(journal));
}

TEST_F(ChangeJournalTest, AStepWhoseLockIsHeldThroughAnotherOpeningIsLeftAlone)
{
    stopBeforeTheRenames();
    // A second opening in this same process; the lock must still be seen as held.
    HeldJournal other(journal);
    ASSERT_TRUE(other.held());
    EXPECT_THROW(RecoverInterruptedChange(journal), ECustomException);
    EXPECT_EQ(ReadTestFile(path("a")), "old a");
    EXPECT_TRUE(QFileInfo::exists(journal));
    // Releasing it lets the next recovery finish the change.
    other.release();
    messages.expect(IdOk, QStringLiteral("It has now been completed"));
    RecoverInterruptedChange(journal);
    EXPECT_EQ(ReadTestFile(path("a")), "new a");
}

} // namespace
