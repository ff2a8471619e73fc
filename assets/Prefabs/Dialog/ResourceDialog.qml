import QtQuick
import Controls

Dialog {
    component Resource: Card {
        property string icon: objectName
        property alias name: name.text
        property alias use: use.text

        width: parent.width
        height: 96

        Picture { x: Theme.margin; y: 12; width: 72; height: 72; sprite: "Texture/Common/" + parent.icon }
        Label { id: name; x: 104; y: 14 }
        Label { id: use; x: 104; y: 54; size: 22; color: Theme.muted }
        Label {
            objectName: "Text"
            anchors { fill: parent; leftMargin: 420; rightMargin: Theme.padding }
            size: Theme.largeSize
            color: Theme.heading
            horizontalAlignment: Text.AlignRight
            shrink: true
        }
    }

    DialogPanel {
        DialogTop { title: "资源"; closable: false }
        Column {
            objectName: "Content"
            width: parent.width
            spacing: 10

            Resource { objectName: "QiangHuaShi"; name: "强化石"; use: "强化装备" }
            Resource { objectName: "ShuaXinQuan"; icon: "ZhaoJiLing"; name: "刷新券"; use: "刷新可招募的佣兵" }
            Resource { objectName: "GaiMingKa"; name: "改名卡"; use: "给佣兵改名" }
            Resource { objectName: "JiNengShangXianShi"; name: "技能上限石"; use: "提升首领佣兵的技能上限" }
            Resource { objectName: "JiNengZhuanHuanShi"; name: "技能转换石"; use: "转换佣兵的技能" }
            Resource { objectName: "TaiTanShi"; name: "泰坦石"; use: "在神殿提升祝福" }
        }
        DialogBottom {
            Button { objectName: "Close"; text: "关闭"; kind: "primary" }
        }
    }
}
