#ifndef COMDRAWINGRESOURCES_H
#define COMDRAWINGRESOURCES_H

// Drawing resources of the host: category colours, line looks, the component
// register and port glyphs, with the user's resources file laid over the
// built-in values.
//
// Threads: the class has no thread of its own and every signal is emitted on
// the calling thread. Only the component register (registerComp,
// unregisterComp, clearCompRegister, getComponentColor,
// getRegisteredComponents, getComponentCategory) may be used from several
// threads at once. The look and colour tables have no lock: no writer
// (setCategoryColor, setResources, the resets, a reload of the followed
// file, which runs on the registry's thread) may run while any other thread
// reads or writes them. The static image builders and the two free functions
// keep no state and may be called from any thread.
//
// Ownership: every pointer the registry hands out points at the registry's
// own record. Never free it; it stays valid for the life of the process.

#include "color_management_export.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QReadWriteLock>
#include <QString>
#include <QStringList>

class QDomDocument;
class COMDrawingResourcesPrivate;
class COMDrawingResourcesTest;

// The look of one line type.
struct LINE_LOOK
{
    QColor color;          // colour in which lines of this type are drawn
    Qt::PenStyle penStyle; // pen style of those lines, Qt's numbering
};

// The face of a component icon on which a port sits: a turn of the glyph.
// Any int is a value of the type (the fixed underlying type makes it so), so
// a host may pass one from outside the list; it is taken as upright.
enum PORT_FACE : int {
    PORT_FACE_TURN_180 = 0, // half a turn; the glyph's foot lies on the top edge
    PORT_FACE_UPRIGHT = 1,  // no turn; the foot lies on the bottom edge
    PORT_FACE_TURN_90 = 2,  // quarter turn clockwise; the foot lies on the left edge
    PORT_FACE_TURN_270 = 3  // three quarter turns clockwise; the foot lies on the right edge
};

// One of the host's component libraries. This library only passes the
// pointer on and never dereferences it. The library registers the pointer's
// meta-type in its own source, so that queued connections of
// signalCategoryColorChanged work in a host that registers nothing; a host
// may still declare or register the type itself.
class LIBLibrary;

/*!
    The verdict of the resources reader on a file (declared in
    COMResourcesReader.h, which gives its values). The registry reports it
    through COMDrawingResources::signalResourcesFileRefused().
*/
enum RESOURCES_READ_STATUS : int;

class COLOR_MANAGEMENT_EXPORT COMDrawingResources : public QObject
{
    Q_OBJECT

public:
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Q_OBJECT declares trUtf8 up to Qt 5 only; hosts call it, so the Qt 6
    // build declares it as Qt 5's Q_OBJECT does.
    QT_DEPRECATED static inline QString trUtf8(const char *s, const char *c = nullptr, int n = -1)
    {
        return staticMetaObject.tr(s, c, n);
    }
#endif

    // The one registry of the process, built on the first call (the user's
    // resources file is read and applied before it returns). Safe to call
    // from several threads at once: exactly one instance is ever built, and
    // it belongs to the thread whose call built it. Never destroyed.
    static COMDrawingResources *getInstance();

    // Current look of a line type, or null for an unknown key (keys are
    // case-sensitive). Owned by the registry; a later resources document
    // changes the record in place.
    const LINE_LOOK *getLineLook(const QString &lineType) const;
    // Built-in look of a line type, or null. Owned by the registry.
    const LINE_LOOK *getDefaultLineLook(const QString &lineType);

    // Current colour of a category, or null. Owned by the registry; writing
    // through it changes the current colour in place and emits nothing.
    // A later setCategoryColor gives the category a new record and leaves
    // this one holding the old colour.
    QColor *getCategoryColor(const QString &category) const;
    // Built-in colour of a category, or null. Owned by the registry.
    QColor *getDefaultCategoryColor(const QString &category);

    // The built-in line-type keys in their definition order (not key order).
    const QStringList &getLineList() const;

    // Current colour of the line type that shares the port type's key;
    // opaque black when there is none (e.g. "sensor").
    QColor getColorForPortType(QString portType);

    // Makes a copy of colour the current colour of category, in a new record.
    // Emits nothing; pointers handed out before keep the previous colour.
    void setCategoryColor(const QString &category, const QColor &colour);

    // Component register: component name to category key, thread-safe.
    // The first registration of a name since its last removal decides its
    // category; later ones queue behind it. An empty name is ignored.
    void registerComp(const QString &componentName, const QString &category);
    // Removes every entry of the name.
    void unregisterComp(QString componentName);
    // Removes every entry.
    void clearCompRegister();
    // Current colour record of the name's category, or null when the name is
    // not registered or its category has no colour. Owned by the registry.
    QColor *getComponentColor(const QString &componentName) const;

    // Emits signalResourcesChanged(changed). Nothing else.
    void reportChangesToUser(bool changed);
    // Emits signalCategoryColorChanged(library, 1) unless library is null.
    void reportCategoryColorChanged(const LIBLibrary *library);

    // Display text of a line type, translated in the context
    // "COMDrawingResources"; an unknown key comes back unchanged.
    // Needs no instance.
    static QString getLineTypeDesc(const QString &lineType);

    /*!
        Returns the absolute path of the user's resources file,
        \c{$HOME/.ZEBResources}, as it was when the registry was built: the
        file that readResourcesFile() reads and writeResourcesFile() writes.

        \sa ReadResourcesFile()
    */
    QString getResourcesFilePath() const;
    // Loads the user's file ($HOME/.ZEBResources) into doc: exactly
    // ReadResourcesFile(getResourcesFilePath()) (COMResourcesReader.h),
    // true when it reads the file. False when the file is missing, not a
    // regular file, larger than 1 MiB, unreadable, not well-formed XML,
    // declares entities, holds a character that XML does not allow (such
    // as a lone surrogate or "&#0;") or nests deeper than 256 levels; doc
    // is then left as it was. ReadResourcesFile says why.
    bool readResourcesFile(QDomDocument &doc);
    // Stores doc as the user's file, atomically and as UTF-8: true only when
    // the whole text reached the disk; on false the previous file is intact.
    // What reading would refuse (a text larger than 1 MiB, a character that
    // XML does not allow) is not written. Creates no directory.
    bool writeResourcesFile(QDomDocument &doc);
    // Replaces doc by an empty resources document carrying version.
    void initDocumentTree(QDomDocument &doc, const QString &version);

    // Lays the document's category colours and line looks over the current
    // tables. Emits signalCategoryResourcesChanged once per category entry,
    // in document order, right after storing it. Not thread-safe (a writer).
    void setResources(QDomDocument &doc);

    // Sets one category colour in doc: the first entry of that name is
    // changed in place, or a new one is appended. Touches neither the
    // tables, nor the file, nor any signal.
    void replaceCategoryColorEntry(QString &category, QColor &colour, QDomDocument &doc);
    // The same for one line look.
    void replaceLineColorEntry(const QString &lineType, QColor &colour, Qt::PenStyle penStyle,
                               QDomDocument &doc);

    /*!
        Sets one category colour in \a doc, as the overload taking non-const
        references does: the first entry named \a category gets \a colour,
        or a new entry is appended. Takes temporaries and const values.
        Touches neither the tables, nor the file, nor any signal.
        \reentrant
        \sa replaceLineColorEntry(), removeCategoryColorEntries()
    */
    void replaceCategoryColorEntry(const QString &category, const QColor &colour,
                                   QDomDocument &doc);
    /*!
        Sets one line look in \a doc: the first entry named \a lineType gets
        \a colour and \a penStyle, or a new entry is appended. Takes
        temporaries and const values. Touches neither the tables, nor the
        file, nor any signal.
        \reentrant
        \sa replaceCategoryColorEntry(), removeLineColorEntries()
    */
    void replaceLineColorEntry(const QString &lineType, const QColor &colour, Qt::PenStyle penStyle,
                               QDomDocument &doc);
    /*!
        Removes every entry named \a category from the category section of
        \a doc that setResources() reads (the document's first), so that the
        built-in value applies to it again once the document is applied on
        a fresh start. Returns how many entries went. Touches neither the
        tables, nor the file, nor any signal.
        \reentrant
        \sa resetCategoryColor(), removeLineColorEntries()
    */
    int removeCategoryColorEntries(const QString &category, QDomDocument &doc);
    /*!
        Removes every entry named \a lineType from the line section of \a doc
        that setResources() reads, and returns how many went. Touches neither
        the tables, nor the file, nor any signal.
        \reentrant
        \sa resetLineLook(), removeCategoryColorEntries()
    */
    int removeLineColorEntries(const QString &lineType, QDomDocument &doc);
    /*!
        Lays \a doc over the current tables exactly as setResources(QDomDocument &)
        does, signals included; takes a const document or a temporary.
        Not thread-safe (a writer).
    */
    void setResources(const QDomDocument &doc);

    /*!
        Every category key: the built-in ones in their definition order, then
        those that a document or setCategoryColor() added, in key order.
        A copy; the caller owns it.
        \sa getLineTypeKeys(), getCategoryColor()
    */
    QStringList getCategoryKeys() const;
    /*!
        Every line-type key: the built-in ones in their definition order (as
        getLineList()), then those that a document added, in key order.
        A copy; the caller owns it.
        \sa getCategoryKeys(), getLineLook()
    */
    QStringList getLineTypeKeys() const;
    /*!
        Built-in colour of \a category, or null when it has none. Owned by
        the registry; never changes.
        \threadsafe
        \sa getDefaultCategoryColor(), resetCategoryColor()
    */
    const QColor *getBuiltinCategoryColor(const QString &category) const;
    /*!
        Built-in look of \a lineType, or null when it has none. Owned by the
        registry; never changes.
        \threadsafe
        \sa getDefaultLineLook(), resetLineLook()
    */
    const LINE_LOOK *getBuiltinLineLook(const QString &lineType) const;
    /*!
        The names in the component register, each once, in key order. A copy.
        \threadsafe
        \sa getComponentCategory(), registerComp()
    */
    QStringList getRegisteredComponents() const;
    /*!
        The category that decides the colour of \a componentName (its first
        registration since its last removal), or an empty string when the
        name is not registered.
        \threadsafe
        \sa getComponentColor()
    */
    QString getComponentCategory(const QString &componentName) const;

    /*!
        Puts \a category back to its built-in colour, in a new record as
        setCategoryColor() does; a category without a built-in colour leaves
        the table (its records stay alive for the pointers handed out).
        Returns true when the table changed; then signalResourcesUpdated()
        follows. Emits no per-entry signal. Not thread-safe (a writer of the
        tables; it takes the component register's write lock).
        \sa resetLineLook(), resetResources(), removeCategoryColorEntries()
    */
    bool resetCategoryColor(const QString &category);
    /*!
        Puts \a lineType back to its built-in look, in place (pointers from
        getLineLook() show it); a line type without a built-in look leaves
        the table (its record stays alive). Returns true when the table
        changed; then signalResourcesUpdated() follows.
        Not thread-safe (a writer).
        \sa resetCategoryColor(), resetResources()
    */
    bool resetLineLook(const QString &lineType);
    /*!
        Puts every category colour and line look back to the built-in
        values, as resetCategoryColor() and resetLineLook() do for each key,
        with one signalResourcesUpdated() for all. Leaves the file and the
        component register alone. Not thread-safe (a writer).
    */
    void resetResources();

    /*!
        Turns following of the user's resources file on or off (off by
        default). While on, whenever the file is written, replaced (an
        atomic rename), created or removed, the registry reads it with the
        same reader and guards as readResourcesFile() and makes the tables
        the built-in values with the file laid over them: an entry that left
        the file goes back to its built-in value (a key without one leaves
        the table), and a removed file puts every entry back.
        signalCategoryResourcesChanged() fires per entry as setResources()
        fires it, then signalResourcesUpdated() once. A file that the reader
        refuses leaves the tables as they were and gives
        signalResourcesFileRefused(). Writes in quick succession give one
        reload; content that the tables already account for (the last one
        reloaded, or what this registry wrote itself through
        writeResourcesFile()) is not applied again, so a value the host set
        itself stays until the file changes from elsewhere.

        Everything happens on the registry's thread, through its event loop,
        which must run; called from another thread, the change is queued to
        it. Turning it on does not read the file at once: the tables are
        taken to account for the file as it is then. A registry that follows
        keeps a watch on the file and on its folder; nothing polls.
        \sa isFollowingResourcesFile(), signalResourcesUpdated()
    */
    void setFollowingResourcesFile(bool follow);
    /*!
        True while the registry follows the user's resources file.
        \sa setFollowingResourcesFile()
    */
    bool isFollowingResourcesFile() const;

    // A two-colour image from XBM bit rows (least significant bit first,
    // rows of (width + 7) / 8 bytes with no padding): colour index 0 is
    // background.rgba(), index 1 is glyph.rgb(). A null image when width or
    // height is below 1 or bits is null. Any thread.
    static QImage CreateQImageFromXBM(int width, int height, const uchar *bits,
                                      QImage::Format format, const QColor &background,
                                      const QColor &glyph);
    // The port glyph of portType turned for face (exact quarter turns; a face
    // outside the enumeration is taken as upright). Any thread.
    static QImage GetBitmapForPort(const QString &portType, PORT_FACE face,
                                   const QColor &background, const QColor &glyph);
    // The upright port glyph of portType, 12 rows high, Format_MonoLSB; the
    // "signal" glyph for an unknown key. Any thread.
    static QImage GetBitmapForPortType(QString portType, const QColor &background,
                                       const QColor &glyph);

signals:
    // Sent by reportChangesToUser.
    void signalResourcesChanged(bool);
    // Sent by setResources for every category entry it applies.
    void signalCategoryResourcesChanged(QString category_name, QColor new_color);
    // Sent by reportCategoryColorChanged.
    void signalCategoryColorChanged(const LIBLibrary *library, const int &);
    /*!
        Sent once after every change to the look and colour tables (applying
        a document, setCategoryColor(), a reset, a reload of the followed
        file), after the per-entry signals, with \a categoryKeys and
        \a lineTypeKeys: the keys whose value actually changed (a key that
        was added or left the table included), each once, in the order in
        which the change first wrote them (document order for a document).
        Not sent when nothing changed. Emitted on the thread that made the
        change.
    */
    void signalResourcesUpdated(const QStringList &categoryKeys, const QStringList &lineTypeKeys);
    /*!
        Sent when the followed resources file at \a path changed but the
        reader refused it with \a status; the tables stay as they were.
        The type is registered for queued connections.
        \sa setFollowingResourcesFile()
    */
    void signalResourcesFileRefused(RESOURCES_READ_STATUS status, const QString &path);

private:
    COMDrawingResources();
    ~COMDrawingResources() override;

    void setDefaultLineLook();
    void setDefaultCategoryColors();
    void readConfig();

    QMap<QString, LINE_LOOK *> mLineLooks;
    QMap<QString, LINE_LOOK *> mDefaultLineLooks;
    QMap<QString, QColor *> mCategoryColors;
    QMap<QString, QColor *> mDefaultCategoryColors;
    mutable QReadWriteLock mCompRegisterLock;
    QMultiMap<QString, QString> mCompRegister;
    QStringList mLineList;
    QString mResourcesPath;
    // State that hosts never see, in the registry's own source.
    COMDrawingResourcesPrivate *const d;

    static COMDrawingResources *mInstance;

    friend class COMDrawingResourcesPrivate;
    // The tests' window on the private state (tests/support).
    friend class COMDrawingResourcesTest;
};

// The colour as "#rrggbb" (lower case, alpha dropped); empty for an invalid
// colour. Any thread.
COLOR_MANAGEMENT_EXPORT QString SerializeColor(QColor colour);
// Reads "#rrggbb" back (the first character is skipped unchecked, blue comes
// from the last two characters, a piece that is not hexadecimal reads 0);
// an invalid colour for the empty text. Any thread.
COLOR_MANAGEMENT_EXPORT QColor DeserializeColor(QString text);

// The module's version text: a static, NUL-terminated string (empty).
extern "C" COLOR_MANAGEMENT_EXPORT const char *GetDLLVersion_color_management();

#endif
