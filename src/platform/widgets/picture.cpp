/*
 * Loads pixmaps and icons from paths under the program folder.
 */
#include "platform/widgets/picture.h"

#include "platform/files/program_folder.h"

QPixmap LoadPicture(std::string_view tail)
{
    QPixmap picture;
    picture.load(ProgramPath(tail));
    return picture;
}

QIcon LoadIcon(std::string_view tail)
{
    const QString path = ProgramPath(tail);
    QIcon icon(path);
    // A file that gives the icon no sizes yields a null icon.
    if (icon.availableSizes().isEmpty()) {
        return QIcon();
    }
    return icon;
}
