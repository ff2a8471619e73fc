ChangeOrderDialog {
    title: "技能序号"
    note: "序号小的技能排在前面"
}
