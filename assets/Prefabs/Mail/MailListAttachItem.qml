import QtQuick
import Controls

Picture { width: 80; height: 80 }
