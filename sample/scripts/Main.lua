function Main()
  print("Velquorin " .. AppConst.packageVersion)
end
